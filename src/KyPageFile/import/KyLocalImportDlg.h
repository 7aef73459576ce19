#pragma once

#include <QDialog>
#include <QFileSystemModel>
#include <QHash>
#include <QJsonArray>
#include <QMap>
#include <QStyledItemDelegate>
#include <memory>

struct KyImportDlgForm;
class QNetworkReply;

// The file system of this computer, folders and pictures only, with a check box on pictures.
class KyLocalFileModel : public QFileSystemModel
{
    Q_OBJECT
public:
    explicit KyLocalFileModel(QObject *parent = nullptr);

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

Q_SIGNALS:
    void selctedFile(QString file, bool isSelected);

private:
    // Marks by full path: indexes move while the model loads and sorts.
    mutable QHash<QString, bool> m_checkMap;
};

class KyLocalFileItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// Picture import from a drive of this computer: pictures are chosen here and posted to the
// appliance's upload port in one multipart form.
class KyLocalImportDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int transferTimeoutMs = 15000;

    KyLocalImportDlg(QWidget *parent, const QString &path);
    ~KyLocalImportDlg() override;

    void uploadDocuments(const QString &url, const QStringList &paths);
    QString path() const { return m_path; }
    KyLocalFileModel *model() const { return m_model; }
    const KyImportDlgForm *form() const { return ui.get(); }

    // The entries of an accepted upload reply; empty with ok false for a failed one.
    static QJsonArray documents(const QByteArray &body, bool networkOk, const QMap<QString, QString> &names, bool *ok);

public Q_SLOTS:
    void on_fileListWidget_clicked(QModelIndex index);
    void slotPathChanged(QString file);
    void slotSelctedFile(QString file, bool isSelected);
    void on_uploadBtn_clicked();
    void on_cancelBtn_clicked();

Q_SIGNALS:
    // The upload ended: accepted by the appliance or not.
    void uploadFinished(bool ok);

private:
    void initUi();
    void registerDocuments(const QJsonArray &docs);

    std::unique_ptr<KyImportDlgForm> ui;
    KyLocalFileModel *m_model = nullptr;
    KyLocalFileItemDelegate *m_delegate = nullptr;
    QString m_path;
};
