#pragma once

#include <QPushButton>

class QLabel;

// A button made of a picture widget (styled by the caller) and a caption.
class KyIconButton : public QPushButton
{
    Q_OBJECT
public:
    enum IconPosition { Left = 1, Right = 2, Top = 32, Bottom = 64 };

    explicit KyIconButton(QWidget *parent = nullptr);

    void setIconPosition(const int &align);
    QWidget *iconWidget() const { return m_icon; }
    QLabel *textLabel() const { return m_label; }

private:
    QWidget *m_icon = nullptr;
    QLabel *m_label = nullptr;
};
