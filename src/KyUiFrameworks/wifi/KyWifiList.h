#pragma once

#include "link/KyDeviceType.h"

#include <QAbstractTableModel>
#include <QListView>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>

// The appliance's Wi-Fi networks, with the connected and the connecting one.
class KyWifiItemModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int ConnectedRole = Qt::UserRole + 1;
    static constexpr int ConnectingRole = Qt::UserRole + 2;
    static constexpr int SavedRole = Qt::UserRole + 100;

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Q_INVOKABLE bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // Each inside a model reset.
    void setList(const QList<WifiData> &list);
    void setConnectedSsid(const QString &ssid);
    void setConnectingSsid(const QString &ssid);
    bool setSignalLevel(const QString &ssid, int level);
    const QList<WifiData> &list() const { return m_list; }
    QString connectedSsid() const { return m_connected; }
    QString connectingSsid() const { return m_connecting; }

private:
    QList<WifiData> m_list;
    QString m_connected;
    QString m_connecting;
};

// Connected network first, then the others by signal, strongest first.
class KyWifiItemModelProxy : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit KyWifiItemModelProxy(QObject *parent = nullptr);

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};

class KyWifiItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The strength picture of a row.
    static QString iconName(int signal, bool encrypted);

Q_SIGNALS:
    void infoClicked(QModelIndex index);
    void sigIgnoreWifi(QModelIndex index);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;

private:
    struct Boxes
    {
        QRect ignore;
        QRect action;
        QRect auth;
    };
    Boxes boxes(const QRect &row, const QModelIndex &index) const;
};

class KyWifiListView : public QListView
{
    Q_OBJECT
public:
    explicit KyWifiListView(QWidget *parent = nullptr);

    void setWifiList(const QList<WifiData> &list);
    void setConnectedSsid(const QString &ssid);
    void setConnectingSsid(const QString &ssid);
    bool setSignalLevel(const QString &ssid, int level);
    QString connectedSsid() const;
    QString connectingSsid() const;
    KyWifiItemModel *wifiModel() const { return m_model; }
    QSortFilterProxyModel *proxy() const { return m_proxy; }
    // The hint painted over an empty list.
    QString emptyText() const;

public Q_SLOTS:
    void setModelEnable(bool enable = true);

Q_SIGNALS:
    void connectTo(QString ssid);
    void disconnectFrom(QString ssid);
    void sigIgnoreWifi(QString ssid);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    KyWifiItemModel *m_model;
    KyWifiItemModelProxy *m_proxy;
    KyWifiItemDelegate *m_delegate;
};
