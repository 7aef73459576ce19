#pragma once

#include <QJsonObject>
#include <QWidget>

// The simple live and record form: recording length and loop, local live push rows.
class KyBaseLiveRecSetting : public QWidget
{
    Q_OBJECT
public:
    explicit KyBaseLiveRecSetting(QWidget *parent = nullptr);

    // From the controller's live-mode state and local push addresses.
    void updateLocalLive();
    // Relabels the push sources with the controller's channel names.
    void updateSourceNames();
};
