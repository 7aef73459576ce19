#pragma once

#include <QJsonObject>
#include <QWidget>

class QTableWidget;

// Chooses the source of one video channel: a local input of the appliance, one of its
// network cameras, or none. Inputs that another channel already uses cannot be chosen.
class KySwitchCHDlg : public QWidget
{
    Q_OBJECT
public:
    static constexpr int uuidRole = Qt::UserRole + 1;

    KySwitchCHDlg(QWidget *parent, int channel, const QString &currentUuid);
    ~KySwitchCHDlg() override;

    QString selectedUuid() const;
    QTableWidget *netTable() const { return m_net; }
    QTableWidget *localTable() const { return m_local; }
    // Two names of one physical input, so binding one takes the other.
    static bool samePhysicalInput(const QString &a, const QString &b, bool varosek);

Q_SIGNALS:
    void sigHide(bool isUnbinding);

public Q_SLOTS:
    void slotVideoDeviceList(const QJsonObject &json);

private Q_SLOTS:
    void on_okBtn_clicked();
    void on_cancelBtn_clicked();
    void on_addBtn_clicked();
    void on_tableWidget_cellChanged(int row, int column);
    void on_HDMITable_cellChanged(int row, int column);

private:
    void initTable();
    void addNetVideoDevice(const QJsonObject &device);
    void addViVideoDevice(const QJsonObject &device);
    void keepOneChecked(QTableWidget *table, int row);
    QTableWidgetItem *checkItem(const QString &uuid);

    QTableWidget *m_net = nullptr;
    QTableWidget *m_local = nullptr;
    int m_channel;
    QString m_current;
};
