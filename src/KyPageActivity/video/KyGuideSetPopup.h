#pragma once

#include <QWidget>

class QButtonGroup;
class QPushButton;
class QRadioButton;
class QStackedWidget;

// The directing popup of a call: manual, semi- or fully automatic, and in manual mode the
// source that goes out. Only taps send; the setters show the appliance's state.
class KyGuideSetPopup : public QWidget
{
    Q_OBJECT
public:
    explicit KyGuideSetPopup(QWidget *parent = nullptr);

    void setAutoType(const int &mode);
    void setSource(const int &channel);
    QRadioButton *sourceButton(int channel) const;

public Q_SLOTS:
    void slotSourceNameChanged();

private:
    QWidget *m_panel = nullptr;
    QPushButton *m_modes[3] = {};
    QStackedWidget *m_stack = nullptr;
    QRadioButton *m_sources[6] = {};
    QButtonGroup *m_modeGroup = nullptr;
    QButtonGroup *m_sourceGroup = nullptr;
};
