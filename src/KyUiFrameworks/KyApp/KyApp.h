#pragma once

#include <QApplication>

// The application object: the program-wide font and the switch for scrolling texts that do
// not fit their labels.
class KyApp : public QApplication
{
    Q_OBJECT
public:
    KyApp(int &argc, char **argv);

    void setFontScroll(bool on);
    bool fontScroll() const { return m_fontScroll; }

    // The program's font family: the designed one when installed, else the CJK substitute.
    static QString fontFamily();

private:
    bool m_fontScroll = false;
};
