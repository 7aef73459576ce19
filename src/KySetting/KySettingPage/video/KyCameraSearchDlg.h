#pragma once

#include <QJsonArray>
#include <QList>
#include <QWidget>

class QPushButton;
class QTableWidget;
class QTimer;

// Camera discovery: the appliance's tools service searches its network; each stream of each
// camera found is a row that can be re-addressed into the appliance's subnet
// ("Initialization") or added as a network video device.
class KyCameraSearchDlg : public QWidget
{
    Q_OBJECT
public:
    static constexpr int searchTimeoutMs = 10000;
    static constexpr int firstHost = 10;
    static constexpr int lastHost = 219;
    // What discovery adds: the usual control port and protocol of these cameras.
    static constexpr int addedCamPort = 1259;

    explicit KyCameraSearchDlg(QWidget *parent = nullptr);

    QTableWidget *table() const { return m_table; }
    const QList<int> &pool() const { return m_pool; }

Q_SIGNALS:
    void sigHide();

public Q_SLOTS:
    void on_refreshBtn_clicked();
    void slotCameraSearchInfo(const QJsonArray &results);

protected:
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void on_pbClose_clicked();

private:
    void setSearching(bool searching);
    void initialise(const QString &id, const QString &prefix);
    void addStream(const QString &url);
    void markAdded(int row);
    void onAddReply(const QJsonObject &reply);

    QTableWidget *m_table = nullptr;
    QPushButton *m_refresh = nullptr;
    QTimer *m_searchTimer = nullptr;
    QList<int> m_pool;
};
