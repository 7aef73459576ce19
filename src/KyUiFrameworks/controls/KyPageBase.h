#pragma once

#include <QJsonObject>
#include <QWidget>

// Base of every full page of the main window's stack. The page switch calls aboutToHide on
// the page left, then resetData and setPageData on the page entered.
class KyPageBase : public QWidget
{
    Q_OBJECT
public:
    explicit KyPageBase(QWidget *parent = nullptr);

public Q_SLOTS:
    virtual void resetData(bool sync);
    virtual void setPageData(const QJsonObject &data);
    virtual void aboutToHide();

Q_SIGNALS:
    void backHome();
};
