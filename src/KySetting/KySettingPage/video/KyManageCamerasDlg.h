#pragma once

#include <QJsonObject>
#include <QWidget>

#include <array>

class QLabel;
class QTableWidget;

// The camera manager: the appliance's video devices other than its own inputs, each with
// Edit and Delete; from here the user adds a camera or goes to discovery.
class KyManageCamerasDlg : public QWidget
{
    Q_OBJECT
public:
    static constexpr int uuidRole = Qt::UserRole + 1;

    explicit KyManageCamerasDlg(QWidget *parent = nullptr);

    void refreshTable();
    void deleteVideoDevice(const QString &uuid);
    QTableWidget *table() const { return m_table; }
    // A device is in use while a channel record of the data layer names it.
    static bool inUse(const QString &uuid);

Q_SIGNALS:
    void sigAddDevice();
    void sigHide();
    void sigShowCameraSearch();

public Q_SLOTS:
    void slotVideoDeviceList(const QJsonObject &list);
    void slotAddVideoDevice(const QJsonObject &device);

private Q_SLOTS:
    void on_addBtn_clicked();
    void on_cancelBtn_clicked();
    void on_searchBtn_clicked();

private:
    void initUi();
    QWidget *createOperationWidget(const QString &uuid, const QJsonObject &device);
    void editDevice(const QString &uuid, const QJsonObject &device);
    void askDelete(const QString &uuid);
    void fitTitles();

    QTableWidget *m_table = nullptr;
    std::array<QLabel *, 3> m_titles{};
    std::array<QLabel *, 2> m_separators{};
};
