#pragma once

#include <QString>
#include <QWidget>

// The preview pane beside the file grid.
class KyPlayerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KyPlayerWidget(QWidget *parent = nullptr);

    void setDefaultVideo(const QString &path);
    void setTitle(const QString &path, bool isPlay, bool isVideo);
    void resetPlayer();

Q_SIGNALS:
    void sigPlayState(QString path, bool isPlay);
};
