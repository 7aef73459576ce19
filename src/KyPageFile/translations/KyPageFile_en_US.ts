<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BreadcrumbsWidget</name>
    <message>
        <source>levelup</source>
        <translation>Level Up</translation>
    </message>
</context>
<context>
    <name>FileItemDelegate</name>
    <message>
        <source>FileSize </source>
        <translation>FileSize </translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Creation Time</translation>
    </message>
</context>
<context>
    <name>FileSystemModel</name>
    <message>
        <source>subtitles</source>
        <translation>subtitles</translation>
    </message>
    <message>
        <source>Doc</source>
        <translation>Doc</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
</context>
<context>
    <name>KyAskDialog</name>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>KyDeviceDialog</name>
    <message>
        <source>选择设备</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KyFileAskDlg</name>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
</context>
<context>
    <name>KyImportDlg</name>
    <message>
        <source>Network not connected</source>
        <translation>Network not connected</translation>
    </message>
    <message>
        <source>The import was successful</source>
        <translation>The import was successful</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Select File</translation>
    </message>
    <message>
        <source>U盘</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>本地文件夹</source>
        <translation>Local Folder</translation>
    </message>
    <message>
        <source>本地</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>拷贝至本地</source>
        <translation>Copy to local</translation>
    </message>
</context>
<context>
    <name>KyLocalImportDlg</name>
    <message>
        <source>Connect to the server failed</source>
        <translation>Connect to the server failed</translation>
    </message>
</context>
<context>
    <name>KyPageControl</name>
    <message>
        <source>Go to</source>
        <translation>Go to</translation>
    </message>
    <message>
        <source>/%1Page</source>
        <translation>/%1Page</translation>
    </message>
</context>
<context>
    <name>KyPageFile</name>
    <message>
        <source>back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>levelup</source>
        <translation>Level Up</translation>
    </message>
    <message>
        <source>Disc burning</source>
        <translation>Disc burning</translation>
    </message>
    <message>
        <source>Please insert the disc</source>
        <translation>Please insert the disc</translation>
    </message>
    <message>
        <source>Disc space is full</source>
        <translation>Disc space is full</translation>
    </message>
    <message>
        <source>The disc is read-only</source>
        <translation>The disc is read-only</translation>
    </message>
    <message>
        <source>Insufficient disc space</source>
        <translation>Insufficient disc space</translation>
    </message>
    <message>
        <source>Burning failed</source>
        <translation>Burning failed</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>本地文件</source>
        <translation>Local files</translation>
    </message>
    <message>
        <source>正在上传</source>
        <translation>Uploading</translation>
    </message>
    <message>
        <source>正在拷贝</source>
        <translation>Copying</translation>
    </message>
    <message>
        <source>回收站</source>
        <translation>Recycle Bin</translation>
    </message>
    <message>
        <source>上一级</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>拷贝</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>清空回收站</source>
        <translation>Empty Recycle Bin</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>网络浏览器输入 http://本机IP地址 即可浏览本机文件</source>
        <translation>Enter http://IP in the web browser to browse local files</translation>
    </message>
    <message>
        <source>暂无内容</source>
        <translation>No Content</translation>
    </message>
    <message>
        <source>Rename successful</source>
        <translation>Rename successful</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>Rename failed</translation>
    </message>
    <message>
        <source>Copy finished</source>
        <translation>Copy finished</translation>
    </message>
    <message>
        <source>Uploaded successfully</source>
        <translation>Uploaded successfully</translation>
    </message>
    <message>
        <source>Current USB limit single file copies must not exceed 4GB</source>
        <translation>Current USB limit single file copies must not exceed 4GB</translation>
    </message>
    <message>
        <source>USB drive out of space</source>
        <translation>USB drive out of space</translation>
    </message>
    <message>
        <source>Please select the download directory</source>
        <translation>Please select the download directory</translation>
    </message>
    <message>
        <source>The device is unbound, please bind</source>
        <translation>The device is unbound, please bind</translation>
    </message>
    <message>
        <source>Start FTP upload</source>
        <translation>Start FTP upload</translation>
    </message>
    <message>
        <source>The large file is being verified</source>
        <translation>The large file is being verified</translation>
    </message>
    <message>
        <source>Unplug USB</source>
        <translation>USB unplugged</translation>
    </message>
    <message>
        <source>USB inserted</source>
        <translation>USB inserted</translation>
    </message>
</context>
<context>
    <name>KyRecycleItemDelegate</name>
    <message>
        <source>FileSize </source>
        <translation>FileSize </translation>
    </message>
</context>
<context>
    <name>KyRenameDlg</name>
    <message>
        <source>文件夹名</source>
        <translation>Folder Name</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Duplicate folder names</source>
        <translation>Duplicate folder names</translation>
    </message>
</context>
<context>
    <name>KyTransfer</name>
    <message>
        <source>waiting</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>uploading</source>
        <translation>Uploading</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>copying</source>
        <translation>Copying</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>wait cancel</source>
        <translation>Waiting for cancellation to end</translation>
    </message>
    <message>
        <source>Generate an image</source>
        <translation>Generate an image</translation>
    </message>
    <message>
        <source>Burning Project</source>
        <translation>Burning Project</translation>
    </message>
    <message>
        <source>Writing Lead-In</source>
        <translation>Writing Lead-In</translation>
    </message>
    <message>
        <source>Writing Lead-Out</source>
        <translation>Writing Lead-Out</translation>
    </message>
    <message>
        <source>Writing pregap</source>
        <translation>Writing pregap</translation>
    </message>
    <message>
        <source>Closing track</source>
        <translation>Closing track</translation>
    </message>
    <message>
        <source>Closing session</source>
        <translation>Closing session</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Formatting</translation>
    </message>
    <message>
        <source>Burning completed</source>
        <translation>Burning completed</translation>
    </message>
</context>
<context>
    <name>KyUploadSelectedDlg</name>
    <message>
        <source>是否上传到平台</source>
        <translation>Upload to platform</translation>
    </message>
    <message>
        <source>平台</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Upload</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Sure to delete and move to Recycle Bin?</source>
        <translation>Sure to delete and move to Recycle Bin?</translation>
    </message>
    <message>
        <source>Files are saved and automatically deleted after [number] days</source>
        <translation>Files are saved and automatically deleted after [number] days</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Empty recycle bin? This action cannot be undone</source>
        <translation>Empty recycle bin? This action cannot be undone</translation>
    </message>
    <message>
        <source>Permanently delete?</source>
        <translation>Permanently delete?</translation>
    </message>
    <message>
        <source>Duplicate folders renamed automatically</source>
        <translation>Duplicate folders renamed automatically</translation>
    </message>
    <message>
        <source>Deletion Time</source>
        <translation>Deletion Time</translation>
    </message>
</context>
</TS>