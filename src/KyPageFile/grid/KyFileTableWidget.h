#pragma once

#include <QJsonObject>
#include <QStringList>
#include <QTableView>

class FileSystemModel;
class FileItemDelegate;

// The file grid: one folder listing of the appliance, nine rows a page, with check and
// preview marks and four action columns. It reports clicks; it never talks to the appliance.
class KyFileTableWidget : public QTableView
{
    Q_OBJECT
    // The names of the rows on show, one a line, for screen readers and scripts.
    Q_PROPERTY(QString text READ shownText)
public:
    explicit KyFileTableWidget(QWidget *parent = nullptr);

    void setFileList(const QJsonObject &reply, bool isRoot);
    void clearFiles();
    QStringList checkedPaths() const;
    QStringList getCheckFile() const;
    int fileCount() const;
    bool isEmpty() const;
    // The page on show.
    void setAllChecked(bool value);
    // Every page of the listing: after a copy or an upload no unseen mark may stay behind.
    void uncheckAll();
    FileSystemModel *fileModel() const { return m_model; }
    QString shownText() const;

public Q_SLOTS:
    void selectAll() override;
    void slotPlayState(QString path, bool isPlay);

Q_SIGNALS:
    void pageChanged(int currentPage);
    void sigDelete();
    void sigDeleteByPath(QJsonObject json);

    void pathChanged(QString path);
    void sigButtonStatus(bool btnStatus);
    void sigFileTitleBtnStatus(bool bCopy, bool bUpload, bool bDelete);
    void sigVideoPreview(QString path, bool isPlay, bool isVideo);
    void sigCopyFile(QString path);
    void sigUploadFile(QString path);
    void sigDeleteFile(QString path);
    void sigChecksChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyColumnWidths();

    FileSystemModel *m_model;
    FileItemDelegate *m_delegate;
};
