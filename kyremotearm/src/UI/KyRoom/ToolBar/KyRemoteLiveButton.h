#pragma once

#include "KyRemoteButtons.h"

#include <QTimer>

class QSvgRenderer;

// Seconds as the buttons' clock shows them: hh:mm:ss, more hour digits from 100 hours on.
QString kyRoomClockText(qint64 seconds);
// A push button's frame and background as its style sheet draws them, without its text.
void kyRoomPaintButtonBase(QPushButton *button);
// A duration set directly: the time of day that many seconds after midnight, so it wraps at 24 hours.
QString kyRoomDurationText(qint64 seconds);

// The live and record buttons' captions: 26 px, kept this far in from each side, and shrunk down
// to the smaller size when a language's words are longer (design pixels).
namespace KyRoomCaption {
inline constexpr int Margin = 8;
inline constexpr int MinPx = 16;
} // namespace KyRoomCaption

// The room's painted live button: "Start Living", then the stop picture and the running time.
// It only shows states and reports clicks; the tool bar decides.
class KyRemoteLiveButton : public KyBackgroundButton
{
    Q_OBJECT
public:
    // The room's own meanings of the live states.
    enum LiveStatus : int {
        Live_NotCreated = 0,
        Live_Ready = 1,
        Live_StartClock = 2, // applied only: becomes Live_Living
        Live_Living = 3,
        Live_StopClock = 4, // applied only: becomes Live_NotCreated
    };

    explicit KyRemoteLiveButton(QWidget *parent = nullptr);
    ~KyRemoteLiveButton() override;

    void setStatus(int status);
    int status() const { return m_status; }
    void setDuration(int seconds);
    qint64 elapsedSeconds() const { return m_elapsed; }
    QString timeText() const { return m_timeText; }

Q_SIGNALS:
    void sigClicked(int status);

public Q_SLOTS:
    void slotTimeout();
    void slotButtonClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The button's text is the face's main words, for whoever reads the button.
    void refresh();

    int m_status = Live_NotCreated;
    double m_scale = 1.0;
    qint64 m_elapsed = 0;
    QString m_timeText = QStringLiteral("00:00:00");
    QTimer m_clock;
    QSvgRenderer *m_living = nullptr;
    QSvgRenderer *m_stop = nullptr;
};
