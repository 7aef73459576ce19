/*
 * Lets the user browse a folder of this computer, tick pictures and post them to the device as one
 * multipart form. The model keeps the ticks by path and announces each change; the dialog mirrors
 * them into a second list, and that list alone decides what is uploaded. uploadDocuments gives
 * each picture a generated name and remembers the local path behind it, documents uses that map to
 * turn the reply into entries, and registerDocuments passes these to a document service if one is
 * configured. Both requests are asynchronous: their results are handled in lambdas after the
 * starting method has returned.
 */
#include "import/KyLocalImportDlg.h"

#include "KyBuildSettings.h"
#include "KyLogMask.h"
#include "import/KyFileSystemModel.h"
#include "import/KyImportDlg.h"
#include "import/KyImportDlgForm.h"
#include "link/KyController.h"
#include "pager/BreadcrumbsWidget.h"
#include "scaling/KyScaling.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QListView>
#include <QListWidget>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QUuid>

namespace {

// The upload endpoint splits the form on this boundary.
const QByteArray boundary = "--------GI3Ef1ei4KM7KM7ae0ei4ei4ei4ae0";

} // namespace

KyLocalFileModel::KyLocalFileModel(QObject *parent) : QFileSystemModel(parent)
{
    setNameFilters({QStringLiteral("*.png"), QStringLiteral("*.jpg")});
    // Files that miss the name filters are left out altogether; the Qt default would list them
    // greyed out.
    setNameFilterDisables(false);
    // AllDirs exempts folders from the name filters. With plain Dirs a folder called Photos would
    // match neither pattern and could not be entered.
    setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
}

int KyLocalFileModel::columnCount(const QModelIndex &) const
{
    // The base model also has size, type and date columns; here the delegate paints the whole
    // entry in column 0.
    return 1;
}

Qt::ItemFlags KyLocalFileModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QFileSystemModel::flags(index);
    if (index.isValid() && !isDir(index))
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant KyLocalFileModel::data(const QModelIndex &index, int role) const
{
    // Text and icon are withheld so that the base delegate draws neither. KyLocalFileItemDelegate
    // fetches the entry through ImportFileInfoRole and has the name painted itself.
    if (!index.isValid() || role == Qt::DisplayRole || role == Qt::DecorationRole)
        return {};
    switch (role) {
    case KyImport::ImportFileInfoRole:
        return QVariant::fromValue(fileInfo(index));
    case KyImport::ImportIconRole:
        return KyImport::icon(isDir(index));
    case Qt::AccessibleTextRole: // the painted name, for screen readers
        return fileInfo(index).fileName();
    case Qt::CheckStateRole:
        if (index.column() != 0)
            break;
        if (isDir(index))
            return {};
        // A path not seen before is inserted as false, so an untouched picture reads as unchecked.
        // This insertion from a const method is why the map is mutable.
        if (KyImport::isPicture(filePath(index)))
            return m_checkMap[filePath(index)] ? Qt::Checked : Qt::Unchecked;
        break;
    default:
        break;
    }
    return QFileSystemModel::data(index, role);
}

bool KyLocalFileModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Takes only the two full states, 0 and 2; a partial state, 1, goes straight to the base
    // class.
    if (index.isValid() && (value == QVariant(int(Qt::Unchecked)) || value == QVariant(int(Qt::Checked)))) {
        const bool on = value.toInt() == Qt::Checked;
        // The mark is stored before either signal goes out, so a view repainting on dataChanged
        // already reads the new state.
        m_checkMap[filePath(index)] = on;
        emit selctedFile(filePath(index), on);
        emit dataChanged(index, index);
    }
    return QFileSystemModel::setData(index, value, role);
}

void KyLocalFileItemDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.state &= ~QStyle::State_HasFocus;
    // The base class draws the background and check box first; the entry is painted afterwards so
    // that it ends up on top.
    QStyledItemDelegate::paint(painter, opt, index);
    const QVariant entry = index.data(KyImport::ImportFileInfoRole);
    if (index.column() == 0 && entry.isValid()) {
        const QFileInfo info = entry.value<QFileInfo>();
        KyFileItemDelegate::paintEntry(painter, opt, index, info.fileName(), !info.isFile());
    }
}

KyLocalImportDlg::KyLocalImportDlg(QWidget *parent, const QString &path)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ui(std::make_unique<KyImportDlgForm>()), m_path(path)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // The form has to create its widgets before initUi fills and connects them.
    ui->setupUi(this);
    KyScaling::apply(this);
    initUi();
}

// Defined here because the header only forward-declares KyImportDlgForm, and the unique_ptr needs
// the complete type to delete it.
KyLocalImportDlg::~KyLocalImportDlg() = default;

void KyLocalImportDlg::initUi()
{
    m_model = new KyLocalFileModel(this);
    // The drive's own folder is the root: the view never goes above it.
    m_model->setRootPath(m_path);
    m_delegate = new KyLocalFileItemDelegate(this);
    ui->fileListWidget->setModel(m_model);
    ui->fileListWidget->setItemDelegate(m_delegate);
    // setRootPath makes the model load and watch the folder but does not move the view; the root
    // index does that, so the two are changed together.
    ui->fileListWidget->setRootIndex(m_model->index(m_path));
    KyImport::setUpList(ui->fileListWidget, false);
    KyImport::setUpList(ui->listWidget, false);
    connect(m_model, &KyLocalFileModel::selctedFile, this, &KyLocalImportDlg::slotSelctedFile);
    ui->pathWidget->setPath(m_path, false);
    // Connected after the first setPath, so that call cannot reach slotPathChanged.
    connect(ui->pathWidget, &BreadcrumbsWidget::pathChanged, this, &KyLocalImportDlg::slotPathChanged);
}

// Enters the clicked folder and brings model, view and breadcrumbs to the same path. A click on a
// file changes nothing here; its tick goes through setData.
void KyLocalImportDlg::on_fileListWidget_clicked(QModelIndex index)
{
    if (!m_model->isDir(index))
        return;
    const QString folder = m_model->filePath(index);
    m_model->setRootPath(folder);
    ui->fileListWidget->setRootIndex(m_model->index(folder));
    ui->pathWidget->setPath(folder, false);
    ui->fileListWidget->update();
}

void KyLocalImportDlg::slotPathChanged(QString file)
{
    // The breadcrumbs started this change, so their path is not set again as
    // on_fileListWidget_clicked does.
    m_model->setRootPath(file);
    ui->fileListWidget->setRootIndex(m_model->index(file));
    ui->fileListWidget->update();
}

void KyLocalImportDlg::slotSelctedFile(QString file, bool isSelected)
{
    KyImport::updateSelected(ui->listWidget, file, isSelected);
}

void KyLocalImportDlg::on_uploadBtn_clicked()
{
    // The paths come from the list of chosen pictures, not from the model's marks, so pictures
    // ticked in several folders go out together.
    QStringList paths;
    for (int i = 0; i < ui->listWidget->count(); ++i)
        paths.append(ui->listWidget->item(i)->data(KyImport::ImportPathRole).toString());
    const QString url = QStringLiteral("http://%1:30041/file").arg(qApp->property("device_ip").toString());
    qInfo() << "KyLocalImportDlg upload" << KyLogMask::url(url);
    uploadDocuments(url, paths);
}

void KyLocalImportDlg::on_cancelBtn_clicked()
{
    reject();
}

void KyLocalImportDlg::uploadDocuments(const QString &url, const QStringList &paths)
{
    QNetworkRequest request{QUrl(url)};
    // The header is written by hand, so it must name the same boundary as the form below;
    // otherwise the receiver could not split the body.
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("multipart/form-data; boundary=") + boundary);
    auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    form->setBoundary(boundary);
    QHttpPart user;
    user.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"%1\"").arg("userId"));
    user.setBody(QByteArrayLiteral("111"));
    form->append(user);
    QMap<QString, QString> names;
    const QMimeDatabase mimes;
    for (const QString &path : paths) {
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const QString fileName = QFileInfo(path).fileName();
        const int dot = fileName.lastIndexOf(QLatin1Char('.'));
        // Keeps only the last extension: "a.b.jpg" has its last dot at 3, so the generated name is
        // the id plus ".jpg". Without a dot the name ends in a bare dot.
        const QString generated = id + QLatin1Char('.') + (dot < 0 ? QString() : fileName.mid(dot + 1));
        // The body is streamed from the file while the request runs, so the file must outlive this
        // method; the form owns it.
        auto *file = new QFile(path, form);
        if (!file->open(QIODevice::ReadOnly))
            qWarning() << "KyLocalImportDlg cannot read" << path;
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
            QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"").arg(id, generated));
        part.setHeader(QNetworkRequest::ContentTypeHeader, mimes.mimeTypeForFile(path).name());
        part.setBodyDevice(file);
        form->append(part);
        // Keyed by the generated name, which lets equal file names from different folders stay
        // apart when the reply is matched.
        names.insert(generated, path);
    }
    auto *manager = new QNetworkAccessManager;
    // Set before post, as it applies to requests started afterwards. A transfer that stalls for 15
    // seconds is aborted and finishes with an error.
    manager->setTransferTimeout(transferTimeoutMs);
    QNetworkReply *reply = manager->post(request, form);
    // Ties the lifetimes together: deleting the reply deletes the form and its files, and the
    // manager follows through the destroyed signal.
    form->setParent(reply);
    connect(reply, &QObject::destroyed, manager, &QObject::deleteLater);
    connect(reply, &QNetworkReply::finished, this, [this, reply, names] {
        const QByteArray body = reply->readAll();
        qInfo() << "KyLocalImportDlg reply" << KyLogMask::safe(body);
        bool ok = false;
        const QJsonArray docs = documents(body, reply->error() == QNetworkReply::NoError, names, &ok);
        // Deletion waits for the event loop, so errorString below can still be read.
        reply->deleteLater();
        if (!ok) {
            qWarning() << "upload failed" << reply->errorString();
            emit uploadFinished(false);
            return;
        }
        emit uploadFinished(true);
        // The upload has been reported as successful by now; a failed registration is only logged.
        registerDocuments(docs);
    });
}

// Judges the upload reply and pairs its entries with local files. A missing "code" reads as 0 and
// counts as accepted, while {"code":5} fails; an accepted reply without "data" gives an empty
// array with ok true.
QJsonArray KyLocalImportDlg::documents(
    const QByteArray &body, bool networkOk, const QMap<QString, QString> &names, bool *ok)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    // A lost link, a time-out or a body that is not a JSON object is a failed upload.
    *ok = networkOk && error.error == QJsonParseError::NoError && doc.isObject()
        && doc.object().value(QStringLiteral("code")).toInt(0) == 0;
    if (!*ok)
        return {};
    QJsonArray docs;
    for (const QJsonValue &v : doc.object().value(QStringLiteral("data")).toArray()) {
        const QJsonObject stored = v.toObject();
        const QString local = names.value(stored.value(QStringLiteral("filename")).toString());
        // An entry whose name was not generated by this upload has no local path and is dropped.
        if (local.isEmpty())
            continue;
        // Name and size are taken from the local file, since the appliance was sent only the
        // generated name; the url is passed on as received.
        docs.append(QJsonObject{{QStringLiteral("name"), QFileInfo(local).fileName()},
            {QStringLiteral("size"), double(QFileInfo(local).size())},
            {QStringLiteral("url"), stored.value(QStringLiteral("url"))}});
    }
    return docs;
}

void KyLocalImportDlg::registerDocuments(const QJsonArray &docs)
{
    const QString address = QString::fromUtf8(KyBuild::documentServiceUrl);
    if (address.isEmpty()) {
        qInfo() << "KyLocalImportDlg: no document service configured, registration skipped";
        return;
    }
    const QString user = KyController::instance()->loginUserName();
    // The outer "size" counts documents while each entry's own "size" is in bytes: three pictures
    // give 3 here.
    const QJsonObject registration{{QStringLiteral("userId"), user}, {QStringLiteral("nickName"), user},
        {QStringLiteral("type"), 1}, {QStringLiteral("id"), QUuid::createUuid().toString(QUuid::WithoutBraces)},
        {QStringLiteral("data"), QJsonObject{{QStringLiteral("size"), docs.size()}, {QStringLiteral("docs"), docs}}}};
    QNetworkRequest request{QUrl(address)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    auto *manager = new QNetworkAccessManager;
    manager->setTransferTimeout(transferTimeoutMs);
    QNetworkReply *reply = manager->post(request, QJsonDocument(registration).toJson(QJsonDocument::Compact));
    connect(reply, &QObject::destroyed, manager, &QObject::deleteLater);
    connect(reply, &QNetworkReply::finished, this, [reply] {
        const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll());
        reply->deleteLater();
        // A transport error is not tested separately; an empty or unparsable body ends here.
        if (!doc.isObject()) {
            qWarning() << tr("Connect to the server failed");
            return;
        }
        const QJsonObject o = doc.object();
        // toInt yields 0 for a missing value, so the presence of "code" is checked first; without
        // it the reply would pass as a success.
        if (!o.contains(QStringLiteral("code")) || o.value(QStringLiteral("code")).toInt() != 0) {
            const QString msg = o.value(QStringLiteral("msg")).toString();
            qWarning() << "document registration failed:" << (msg.isEmpty() ? tr("Connect to the server failed") : msg);
            return;
        }
        qInfo() << "documents registered" << KyLogMask::safe(o.value(QStringLiteral("data")));
    });
}
