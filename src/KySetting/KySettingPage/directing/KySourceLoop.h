#pragma once

#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The loop panel of the directing tab ("Automatic patrol"): which of the six channels the
// automatic directing shows in turn and for how long, and the PPT switch of channel 4.
class KySourceLoop : public QWidget
{
    Q_OBJECT
public:
    static constexpr int minSecs = 1;
    static constexpr int maxSecs = 360;

    explicit KySourceLoop(QWidget *parent = nullptr);

    void initData();

public Q_SLOTS:
    void updateChannelName();

private Q_SLOTS:
    void on_cbView4_clicked(bool checked);
    void on_pbAutoPPT_clicked(bool checked);
    void on_pbSave_clicked();

private:
    std::array<QCheckBox *, 6> m_views{};
    std::array<QLineEdit *, 6> m_times{};
    QLabel *m_heading = nullptr;
    QLabel *m_pptLabel = nullptr;
    QPushButton *m_autoPPT = nullptr;
    QLineEdit *m_pptTime = nullptr;
};
