/*
 * Runs a question that ends by itself when its seconds run out. The caller sets the texts and the
 * time with setInfo, then calls start; each tick lowers the count until the dialog closes with
 * TimedOut, unless the cancel button rejects it first.
 */
#include "dialogs/KyCountdownDialog.h"

#include "dialogs/KyCountdownDialogForm.h"
#include "scaling/KyScaling.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

KyCountdownDialog::KyCountdownDialog(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<KyCountdownDialogForm>()), m_timer(new QTimer(this))
{
    ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    connect(m_timer, &QTimer::timeout, this, &KyCountdownDialog::tick);
    connect(ui->pbCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Applied last, when the form's widgets exist.
    KyScaling::apply(this);
}

// Defined here, where the form's type is complete, as unique_ptr needs it to delete the form.
KyCountdownDialog::~KyCountdownDialog() = default;

void KyCountdownDialog::setInfo(const QString &title, const QString &tip, int seconds)
{
    ui->lbTitle->setText(title);
    ui->lbTip->setText(tip);
    ui->lbTime->setText(QString::number(seconds));
    m_seconds = seconds;
    // Sets the pace but doesn't start the count.
    m_timer->setInterval(1000);
}

void KyCountdownDialog::setCancelText(const QString &text)
{
    ui->pbCancel->setText(text);
}

void KyCountdownDialog::start()
{
    m_timer->start();
}

void KyCountdownDialog::tick()
{
    // From 3 the label shows 2, 1, 0 and the dialog ends at the third tick.
    --m_seconds;
    ui->lbTime->setText(QString::number(qMax(m_seconds, 0)));
    // A count that started at zero or below (a request without a time) ends at the first tick.
    if (m_seconds <= 0) {
        m_timer->stop();
        done(TimedOut);
    }
}
