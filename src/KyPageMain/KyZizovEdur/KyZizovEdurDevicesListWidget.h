#pragma once

#include <QJsonArray>
#include <QWidget>
#include <memory>

class KyZKDevicesModel;
class KyZKDevicesWriter;
class QTimer;
class KyZKDevicesSortModel;
struct KyZizovEdurDevicesListWidgetForm;

// The first page: the appliances found in this run and the user's saved ones
// (devices.json), kept current by LAN discovery.
class KyZizovEdurDevicesListWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int InitDelayMs = 3000;
    // Changes of the saved list within this time are written to devices.json once.
    static constexpr int SaveDelayMs = 200;
    // A list that could not be written is tried again this often, and at the next change.
    static constexpr int SaveRetryMs = 30000;

    // devicesPath empty: the default location of devices.json.
    explicit KyZizovEdurDevicesListWidget(
        QWidget *parent = nullptr, const QString &devicesPath = {}, int initDelayMs = InitDelayMs);
    ~KyZizovEdurDevicesListWidget() override;

    KyZKDevicesModel *foundModel() const { return m_found; }
    KyZKDevicesModel *savedModel() const { return m_saved; }
    const KyZizovEdurDevicesListWidgetForm &form() const { return *ui; }
    QString devicesPath() const { return m_path; }
    // Writes a change still waiting and returns once devices.json holds the saved list.
    // A list that could not be written before is tried once more.
    void flushSave();
    int fileWrites() const;
    void setSaveRetryInterval(int ms);

Q_SIGNALS:
    void sigJoinDevice(QString sn, QString ip);

private Q_SLOTS:
    void onInit();
    void readConfig();
    void saveConfig();
    void saveUserChange();
    void updateModelCount();
    void on_deviceButton_clicked();
    void on_saveDevicesButton_clicked();
    void on_thumbButton_clicked();
    void on_listButton_clicked();
    void on_searchButton_clicked();
    void on_searchEdit_returnPressed();
    void on_searchEdit_textEdited(const QString &text);
    void on_autoSearchButton_clicked();
    void onScanEnd();
    void on_addButton_clicked();
    void onScanDeviceInfo(QString sn, QByteArray data);
    void onDeviceInfo(QString sn, QByteArray data);
    void onAddDeviceInfo(QString sn, QByteArray data);
    void onDeviceStatusChanged(QString ip, QString sn, bool isOnline);

private:
    void ensureLoaded();
    void onFoundAddChanged(const QString &sn, bool isAdd);
    void onSavedAddChanged(const QString &sn, bool isAdd);
    void applySearch();
    void scheduleSave();
    void startSearching();
    // Replaces a placeholder made by an add by address with the appliance's real record.
    void replacePlaceholder(const QByteArray &data);

    std::unique_ptr<KyZizovEdurDevicesListWidgetForm> ui;
    KyZKDevicesModel *m_found = nullptr;
    KyZKDevicesSortModel *m_foundProxy = nullptr;
    KyZKDevicesModel *m_saved = nullptr;
    KyZKDevicesSortModel *m_savedProxy = nullptr;
    QString m_path;
    bool m_loaded = false;  // devices.json has been read; only then is it written
    bool m_loading = false; // records are being appended from the file
    QJsonArray m_written;   // the list last handed to the writer, so unchanged lists are not rewritten
    QTimer *m_saveTimer = nullptr;
    QTimer *m_retryTimer = nullptr;
    std::unique_ptr<KyZKDevicesWriter> m_writer;
};
