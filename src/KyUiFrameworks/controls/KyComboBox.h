#pragma once

#include <QComboBox>

// A touch combo box: five rows at most, a frameless list without scroll bar that scrolls by
// dragging, and a popup that may open above the box.
class KyComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit KyComboBox(QWidget *parent = nullptr);

    void setPopupAbove(const bool &above);
    void showPopup() override;

private:
    bool m_above = false;
};
