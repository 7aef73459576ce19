#pragma once

#include <QWidget>

// Input level as a wedge of nine bars beside a speaker; a tap mutes or unmutes. Mute and level
// are one value for the whole program, shown by every instance.
class KyVolumeCtrlWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KyVolumeCtrlWidget(QWidget *parent = nullptr);
    ~KyVolumeCtrlWidget() override;

    static void setMute(bool mute);
    static bool isMute();
    static void setVolumeLevel(int level);
    static int volumeLevel();

Q_SIGNALS:
    void sigBtnClicked(bool gInMute);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    static void repaintAll();
};
