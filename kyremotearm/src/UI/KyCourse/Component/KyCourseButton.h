#pragma once

#include <QPushButton>

// A push button whose look is picked by a type number, shared by the course dialogs:
// 1 close, 2 primary, 3 waiting (disabled), 4 secondary, 5 close icon, 6 red outline,
// 7 grey outline (disabled), 9 back, 10 flat. Any other type keeps the current look.
class KyCourseButton : public QPushButton
{
    Q_OBJECT
public:
    explicit KyCourseButton(QWidget *parent = nullptr, int type = 0);

    void setType(int type);
    int type() const { return m_type; }

public Q_SLOTS:
    // Runs the button's handlers without a real click.
    void slotEmitClicked();

private:
    int m_type = 0;
};
