#include "preview/KyPlayerWidget.h"

// An empty pane until the player takes its place.
KyPlayerWidget::KyPlayerWidget(QWidget *parent) : QWidget(parent) { }

void KyPlayerWidget::setDefaultVideo(const QString &path)
{
    if (!path.isEmpty())
        show();
}

void KyPlayerWidget::setTitle(const QString &path, bool isPlay, bool)
{
    Q_EMIT sigPlayState(path, isPlay);
}

void KyPlayerWidget::resetPlayer() { }
