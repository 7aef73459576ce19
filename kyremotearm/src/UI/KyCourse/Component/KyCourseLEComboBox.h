#pragma once

#include <QLineEdit>

class QPushButton;

// A read-only field with an arrow that opens its owner's popup; a press anywhere opens it.
class KyCourseLEComboBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit KyCourseLEComboBox(QWidget *parent = nullptr, int unused = 0);

    void setBoxSize(int w, int h);
    void setUpIcon(const QString &path);
    void setDownIcon(const QString &path);
    bool isOpen() const { return m_open; }
    QPushButton *arrowButton() const { return m_arrow; }

Q_SIGNALS:
    void signalClicked();
    void signalTriggered(bool checked);

public Q_SLOTS:
    void slotClicked();
    void slotSetIconReset();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeArrow(const QString &path);
    void refreshArrow();

    QPushButton *m_arrow = nullptr;
    QString m_upIcon;
    QString m_downIcon;
    bool m_open = false;
};
