/*
 * Runs the question about extending a live against a one-second timer. The radio buttons keep
 * m_minutes at the choice to send, cancelBtn emits it through liveConinue, and okBtn or a
 * countdown that runs out emits liveEnd. Both accept() and reject() pass through done(), which
 * stops the timer.
 */
#include "live/KyPageLiveDurationDialog.h"

#include "live/KyPageLiveDurationDialogForm.h"
#include "scaling/KyScaling.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

KyPageLiveDurationDialog::KyPageLiveDurationDialog(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<KyPageLiveDurationDialogForm>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // The minutes ride on the buttons as a property, so one handler serves the three lengths;
    // radio_10 stands for 30 and radio_15 for 60, whatever the names suggest.
    ui->radio_5->setProperty("value", 15);
    ui->radio_10->setProperty("value", 30);
    ui->radio_15->setProperty("value", 60);
    connect(
        ui->buttonGroup, qOverload<QAbstractButton *>(&QButtonGroup::buttonClicked), this, [this](QAbstractButton *b) {
            m_minutes = b->property("value").toInt();
            ui->numLabel->setText(QString::number(m_minutes));
        });
    connect(ui->radio_11, &QRadioButton::clicked, this, [this] {
        ui->stackedWidget->setCurrentWidget(ui->page_2);
        // manualEnd goes out through liveConinue like a length, so receivers must tell 65535 apart
        // from real minutes.
        m_minutes = manualEnd;
    });
    connect(ui->radio_12, &QRadioButton::clicked, this, [this] {
        ui->stackedWidget->setCurrentWidget(ui->page);
        // The group keeps its choice while page_2 shows, so going back restores it: with radio_10
        // checked, m_minutes returns from 65535 to 30.
        QAbstractButton *checked = ui->radio_5->isChecked() ? ui->radio_5
            : ui->radio_10->isChecked()                     ? ui->radio_10
                                                            : ui->radio_15;
        m_minutes = checked->property("value").toInt();
        ui->numLabel->setText(QString::number(m_minutes));
    });
    connect(ui->cancelBtn, &QPushButton::clicked, this, [this] {
        Q_EMIT liveConinue(m_minutes);
        reject();
    });
    connect(ui->okBtn, &QPushButton::clicked, this, [this] {
        m_minutes = 15;
        Q_EMIT liveEnd();
        accept();
    });
    connect(&m_timer, &QTimer::timeout, this, &KyPageLiveDurationDialog::tick);
    m_timer.start(1000);
    // The question may wrap to a second line; the dialog grows to keep every row whole.
    ensurePolished(); // the sheet's font sizes decide the wrapping
    setFixedSize(502, qMax(420, layout()->heightForWidth(502)));
    KyScaling::apply(this);
}

KyPageLiveDurationDialog::~KyPageLiveDurationDialog() = default;

void KyPageLiveDurationDialog::tick()
{
    // Starting from 120, the 120th tick reaches zero. A start value of 0 or less ends the live on
    // the first tick.
    if (--m_countdown > 0)
        return;
    m_countdown = 0;
    m_timer.stop();
    m_minutes = 15;
    Q_EMIT liveEnd();
    accept();
}

void KyPageLiveDurationDialog::done(int result)
{
    // Once answered or closed, the countdown must not end a live that was just extended.
    m_timer.stop();
    QDialog::done(result);
}
