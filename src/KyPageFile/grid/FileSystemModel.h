#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QJsonObject>
#include <QPixmap>
#include <QStringList>
#include <QVector>

// One entry of a file service listing.
struct FileEntry
{
    QString fileName;
    QString absoluteFilePath;
    QString baseName;
    qint64 createTime = 0;
    bool isDir = false;
    qint64 size = 0;
    QString suffix;
    QStringList files;

    // Subtitles, texts and reports: shown and copied, never previewed or uploaded.
    bool isDocument() const;
};

// The columns of a root listing and of a folder listing differ in order.
struct FileColumns
{
    int check, icon, name, play, copy, upload, remove;
    static FileColumns forListing(bool isRoot);
};

// The listing of one folder, paged by nine; check and play marks are kept per path for the
// whole listing. Every change is published as one model reset.
class FileSystemModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Role {
        IsFileRole = Qt::UserRole + 10,
        IconRole,
        CheckRole,
        NameRole,
        SizeRole,
        PlayRole,
        SuffixRole,
        TimeRole,
    };
    static constexpr int FilesPerPage = 9;

    explicit FileSystemModel(QObject *parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    void setFileList(const QJsonObject &reply, bool isRoot);
    void clearFiles();
    const FileColumns &columns() const { return m_columns; }
    bool isRoot() const { return m_isRoot; }
    const FileEntry *entryAt(int row) const;

    QStringList checkedPaths() const;
    QStringList getCheckFile() const;
    int fileCount() const { return int(m_allFiles.size()); }
    // Marks of the page on show.
    void setPageChecked(bool value);
    bool allChecked() const { return m_allChecked; }
    // Clears the marks of the whole listing, every page.
    void uncheckAll();
    void setPlayState(const QString &path, bool isPlay);

public Q_SLOTS:
    void onItemClicked(int row, int column);
    void slotPageChanged(int currentPage);
    void slotDelete();
    void slotDeleteByPath(QJsonObject json);

Q_SIGNALS:
    void pathChanged(QString path);
    void sigButtonStatus(bool btnStatus);
    void sigFileTitleBtnStatus(bool bCopy, bool bUpload, bool bDelete);
    void sigVideoPreview(QString path, bool isPlay, bool isVideo);
    void sigCopyFile(QString path);
    void sigUploadFile(QString path);
    void sigDeleteFile(QString path);
    // Any change of the check marks, whatever caused it.
    void sigChecksChanged();

private:
    void updateTitleButtons();
    void fillPage();
    void checkOnly(const QString &path);
    void removePaths(const QStringList &paths);

    QVector<FileEntry> m_allFiles;
    QVector<FileEntry> m_pageFiles;
    QHash<QString, bool> m_checkStates;
    QHash<QString, bool> m_playStates;
    bool m_allChecked = false;
    int m_page = 1;
    bool m_isRoot = true;
    FileColumns m_columns = FileColumns::forListing(true);
    QPixmap m_folderIcon, m_videoIcon, m_srtIcon, m_txtIcon, m_pdfIcon, m_musicIcon;
};
