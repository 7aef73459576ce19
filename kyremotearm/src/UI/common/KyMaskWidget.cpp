/*
 * Covers a parent widget with a coloured sheet and centres content on it; a second class uses this
 * to present a message dialog. Its setters pass through to the dialog, showDialog shows both, and
 * the dialog's end hides the sheet and passes the result on. updateClipRegion takes the parent's
 * size once, so it must be called again after the parent is resized.
 */
#include "KyMaskWidget.h"

#include "KyMessageDialog.h"
#include "theme/KyTheme.h"

#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QStyleOption>

KyMaskWidget::KyMaskWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("KyMaskWidgetObj"));
    setStyleSheet(Theme::sheet(u"#KyMaskWidgetObj{background-color:@RemoteMask;}"));
    setAttribute(Qt::WA_StyledBackground);
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(0);
}

void KyMaskWidget::addContentWidget(QWidget *content)
{
    m_grid->addWidget(content, 0, 0, Qt::AlignCenter);
}

void KyMaskWidget::updateClipRegion(const QList<QWidget *> &holes)
{
    if (!parentWidget())
        return;
    // Comes before the path, which starts from rect().
    setGeometry(parentWidget()->rect());
    QPainterPath path;
    path.addRect(rect());
    for (QWidget *hole : holes) {
        if (!hole)
            continue;
        QPainterPath cut;
        cut.addRect(QRect(hole->mapToGlobal(QPoint(0, 0)), hole->size()));
        path = path.subtracted(cut);
    }
    setMask(QRegion(path.toFillPolygon(QTransform()).toPolygon(), Qt::OddEvenFill));
}

void KyMaskWidget::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}

KyMaskMessageDialog::KyMaskMessageDialog(QWidget *parent) : KyMaskWidget(parent)
{
    setWindowFlags(Qt::FramelessWindowHint);
    m_dialog = new KyMessageDialog(nullptr);
    m_dialog->setCancelButtonVisible(true);
    m_dialog->setCloseButtonVisible(true);
    // The layout makes the mask the dialog's parent, so the mask owns it and it shows inside, not
    // as a window.
    addContentWidget(m_dialog);
    connect(m_dialog, &QDialog::finished, this, &KyMaskMessageDialog::slotMsgBoxFinished);
}

void KyMaskMessageDialog::setCancelText(const QString &text)
{
    m_dialog->setCancelText(text);
}

void KyMaskMessageDialog::setText(const QString &text)
{
    m_dialog->setText(text);
}

void KyMaskMessageDialog::setOkText(const QString &text)
{
    m_dialog->setOkText(text);
}

void KyMaskMessageDialog::setCloseButtonVisible(bool visible)
{
    m_dialog->setCloseButtonVisible(visible);
}

void KyMaskMessageDialog::showDialog()
{
    // A finished dialog has hidden itself, and showing its parent does not bring such a child
    // back, so it is shown explicitly.
    m_dialog->show();
    show();
}

void KyMaskMessageDialog::slotMsgBoxFinished(int nResult)
{
    // Hidden before the signal, so that a receiver may call showDialog() again without this hide
    // undoing it.
    hide();
    Q_EMIT sigMsgBoxFinished(nResult);
}
