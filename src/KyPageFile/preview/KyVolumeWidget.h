#pragma once

#include <QWidget>

class KyPageVKSlider;

// The small vertical volume popup of the players; it sets the appliance's output volume
// and reports the value for the player's own volume.
class volumeWidget : public QWidget
{
    Q_OBJECT
public:
    explicit volumeWidget(QWidget *parent = nullptr);

    void setVolumeValue(int value);
    int value() const;
    // Centres the popup over the button, its bottom 20 px above the button's top, and shows it.
    void popUpOver(QWidget *button);

Q_SIGNALS:
    void sigVolumeChanged(int value);

public Q_SLOTS:
    void slotValueChanged(int value);

private:
    KyPageVKSlider *m_slider = nullptr;
};

namespace KyPlayTime {
// Milliseconds as the time of day that long after midnight, "hh:mm:ss".
QString format(qlonglong ms);
// The progress slider's look, shared by the pane and the full-screen bar.
QString sliderSheet();
} // namespace KyPlayTime
