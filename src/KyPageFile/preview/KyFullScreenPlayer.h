#pragma once

#include <QWidget>
#include <memory>

class KyElementSlider;
class QLabel;
class QPushButton;
class volumeWidget;

struct KyFullScreenPlayerForm
{
    QWidget *ctrlWidget = nullptr;
    QPushButton *playBtn = nullptr;
    KyElementSlider *horizontalSlider = nullptr;
    QLabel *currSecLbl = nullptr;
    QLabel *label_3 = nullptr;
    QLabel *totalSecLbl = nullptr;
    QPushButton *volumeBtn = nullptr;
    QPushButton *normalBtn = nullptr;

    void setupUi(QWidget *overlay);
};

// The control bar laid over the whole window while a recording plays full screen. The
// video is the player's tile behind it. It is a child of the window, not a window of its
// own, so it leaves the video visible also where no compositor blends windows.
class KyFullScreenPlayer : public QWidget
{
    Q_OBJECT
public:
    explicit KyFullScreenPlayer(QWidget *parent);
    ~KyFullScreenPlayer() override;

    void setPlayChecked(bool checked);
    const KyFullScreenPlayerForm *form() const { return ui.get(); }

public Q_SLOTS:
    void slotDurationChanged(qlonglong duration);
    void slotPositionChanged(qlonglong position);
    void slotStateChanged(int newState);
    void on_normalBtn_clicked();
    void on_playBtn_clicked(bool checked);
    void on_volumeBtn_clicked();

Q_SIGNALS:
    void sigPlay(bool checked);
    void sigSeek(int value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // However it goes, the page stack must come back exactly once.
    void announceClosed();

    std::unique_ptr<KyFullScreenPlayerForm> ui;
    std::unique_ptr<volumeWidget> m_volumePopup;
    bool m_announced = false;
};
