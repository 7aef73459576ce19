#pragma once

#include <QWidget>

class KyPageVKSlider;

// The small vertical brightness popup that pages open above the camera pane's button.
class KyBrightnessSlider : public QWidget
{
    Q_OBJECT
public:
    explicit KyBrightnessSlider(QWidget *parent = nullptr);
    void setValue(const int &value);
    int value() const;

Q_SIGNALS:
    void sigValueChanged(int value);

private:
    KyPageVKSlider *verticalSlider;
};
