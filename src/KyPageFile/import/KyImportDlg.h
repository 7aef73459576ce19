#pragma once

#include <QDialog>
#include <QJsonObject>
#include <functional>
#include <memory>

class QListWidget;

struct KyImportDlgForm;
class KyFileSystemModel;
class KyFileItemDelegate;

// Picture import from a drive of the appliance: browses the drive through the file
// service, keeps the chosen pictures and sends one import command naming them.
class KyImportDlg : public QDialog
{
    Q_OBJECT
public:
    KyImportDlg(QWidget *parent, const QString &path);
    ~KyImportDlg() override;

    // A listing reply. When it opens the dialog (hidden until now), its folder becomes the
    // browsed drive, so a second drive is browsed from its own root.
    void setFile(const QJsonObject &reply);
    void clear();
    QString path() const { return m_path; }
    // Where commands go; the controller's bus unless replaced (tests).
    void setSender(std::function<void(const QJsonObject &)> sender);

    KyFileSystemModel *model() const { return m_model; }
    const KyImportDlgForm *form() const { return ui.get(); }

public Q_SLOTS:
    void on_fileListWidget_clicked(QModelIndex index);
    void slotPathChanged(QString file);
    void slotSelctedFile(QString file, bool isSelected);
    void on_uploadBtn_clicked();
    void on_cancelBtn_clicked();

private:
    void initUi();
    void requestListing(const QString &folder);
    void send(const QJsonObject &command);

    std::unique_ptr<KyImportDlgForm> ui;
    KyFileSystemModel *m_model = nullptr;
    KyFileItemDelegate *m_delegate = nullptr;
    QString m_path;
    std::function<void(const QJsonObject &)> m_sender;
};

namespace KyImport {
// Appends or removes a chosen picture in the right-hand list; true while the list has any.
bool updateSelected(QListWidget *list, const QString &file, bool isSelected);
} // namespace KyImport
