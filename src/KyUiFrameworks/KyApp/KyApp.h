#pragma once

#include <QApplication>

// The application object: the program-wide font and scroll bars, hints drawn dimmer than the
// text of their fields, and the marquee for texts that do not fit their buttons, labels and
// check boxes (one character every 400 ms while switched on).
class KyApp : public QApplication
{
    Q_OBJECT
public:
    KyApp(int &argc, char **argv);

    static constexpr int ScrollIntervalMs = 400;

    void setFontScroll(bool on);
    bool fontScroll() const { return m_fontScroll; }
    // One pass of the marquee over the active window.
    void onTextTimeout();

    // The program's font family: the designed one when installed, else the CJK substitute.
    static QString fontFamily();

protected:
    // A style sheet that gives a field its text colour gives its hint the same one; the hint
    // gets the text colour at half opacity instead.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_fontScroll = false;
    class QTimer *m_scrollTimer;
};
