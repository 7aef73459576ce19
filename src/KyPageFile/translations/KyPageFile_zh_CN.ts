<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BreadcrumbsWidget</name>
    <message>
        <source>levelup</source>
        <translation>上一级</translation>
    </message>
</context>
<context>
    <name>FileItemDelegate</name>
    <message>
        <source>FileSize </source>
        <translation>文件大小 </translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>创建时间</translation>
    </message>
</context>
<context>
    <name>FileSystemModel</name>
    <message>
        <source>subtitles</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Doc</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
</context>
<context>
    <name>KyAskDialog</name>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>KyDeviceDialog</name>
    <message>
        <source>选择设备</source>
        <translation>选择设备</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KyFileAskDlg</name>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>恢复</translation>
    </message>
</context>
<context>
    <name>KyImportDlg</name>
    <message>
        <source>Network not connected</source>
        <translation>网络未连接</translation>
    </message>
    <message>
        <source>The import was successful</source>
        <translation>导入成功</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>U盘</source>
        <translation>U盘</translation>
    </message>
    <message>
        <source>本地文件夹</source>
        <translation>本地文件夹</translation>
    </message>
    <message>
        <source>本地</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>拷贝至本地</source>
        <translation>拷贝至本地</translation>
    </message>
</context>
<context>
    <name>KyLocalImportDlg</name>
    <message>
        <source>Connect to the server failed</source>
        <translation>连接服务器失败</translation>
    </message>
</context>
<context>
    <name>KyPageControl</name>
    <message>
        <source>Go to</source>
        <translation>跳至</translation>
    </message>
    <message>
        <source>/%1Page</source>
        <translation>/%1页</translation>
    </message>
</context>
<context>
    <name>KyPageFile</name>
    <message>
        <source>back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>levelup</source>
        <translation>上一级</translation>
    </message>
    <message>
        <source>Disc burning</source>
        <translation>光盘刻录中</translation>
    </message>
    <message>
        <source>Please insert the disc</source>
        <translation>请插入光盘</translation>
    </message>
    <message>
        <source>Disc space is full</source>
        <translation>光盘空间已满</translation>
    </message>
    <message>
        <source>The disc is read-only</source>
        <translation>光盘为只读</translation>
    </message>
    <message>
        <source>Insufficient disc space</source>
        <translation>光盘空间不足</translation>
    </message>
    <message>
        <source>Burning failed</source>
        <translation>刻录失败</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>本地文件</source>
        <translation>本地文件</translation>
    </message>
    <message>
        <source>正在上传</source>
        <translation>正在上传</translation>
    </message>
    <message>
        <source>正在拷贝</source>
        <translation>正在拷贝</translation>
    </message>
    <message>
        <source>回收站</source>
        <translation>回收站</translation>
    </message>
    <message>
        <source>上一级</source>
        <translation>上一级</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>拷贝</source>
        <translation>拷贝</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>清空回收站</source>
        <translation>清空回收站</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>网络浏览器输入 http://本机IP地址 即可浏览本机文件</source>
        <translation>网络浏览器输入 http://本机IP地址 即可浏览本机文件</translation>
    </message>
    <message>
        <source>暂无内容</source>
        <translation>暂无内容</translation>
    </message>
    <message>
        <source>Rename successful</source>
        <translation>重命名成功</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>重命名失败</translation>
    </message>
    <message>
        <source>Copy finished</source>
        <translation>拷贝完成</translation>
    </message>
    <message>
        <source>Uploaded successfully</source>
        <translation>上传成功</translation>
    </message>
    <message>
        <source>Current USB limit single file copies must not exceed 4GB</source>
        <translation>当前U盘限制单个文件拷贝不能超过4GB</translation>
    </message>
    <message>
        <source>USB drive out of space</source>
        <translation>U盘空间不足</translation>
    </message>
    <message>
        <source>Please select the download directory</source>
        <translation>请选择下载目录</translation>
    </message>
    <message>
        <source>The device is unbound, please bind</source>
        <translation>设备未绑定，请先绑定</translation>
    </message>
    <message>
        <source>Start FTP upload</source>
        <translation>开始FTP上传</translation>
    </message>
    <message>
        <source>The large file is being verified</source>
        <translation>大文件正在校验中</translation>
    </message>
    <message>
        <source>Unplug USB</source>
        <translation>U盘已拔出</translation>
    </message>
    <message>
        <source>USB inserted</source>
        <translation>U盘已插入</translation>
    </message>
</context>
<context>
    <name>KyRecycleItemDelegate</name>
    <message>
        <source>FileSize </source>
        <translation>文件大小 </translation>
    </message>
</context>
<context>
    <name>KyRenameDlg</name>
    <message>
        <source>文件夹名</source>
        <translation>文件夹名</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Duplicate folder names</source>
        <translation>文件夹名称重复</translation>
    </message>
</context>
<context>
    <name>KyTransfer</name>
    <message>
        <source>waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>uploading</source>
        <translation>上传中</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>copying</source>
        <translation>拷贝中</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>wait cancel</source>
        <translation>等待取消结束</translation>
    </message>
    <message>
        <source>Generate an image</source>
        <translation>生成镜像</translation>
    </message>
    <message>
        <source>Burning Project</source>
        <translation>刻录项目</translation>
    </message>
    <message>
        <source>Writing Lead-In</source>
        <translation>写入导入区</translation>
    </message>
    <message>
        <source>Writing Lead-Out</source>
        <translation>写入导出区</translation>
    </message>
    <message>
        <source>Writing pregap</source>
        <translation>写入预间隙</translation>
    </message>
    <message>
        <source>Closing track</source>
        <translation>关闭轨道</translation>
    </message>
    <message>
        <source>Closing session</source>
        <translation>关闭会话</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>格式化</translation>
    </message>
    <message>
        <source>Burning completed</source>
        <translation>刻录完成</translation>
    </message>
</context>
<context>
    <name>KyUploadSelectedDlg</name>
    <message>
        <source>是否上传到平台</source>
        <translation>是否上传到平台</translation>
    </message>
    <message>
        <source>平台</source>
        <translation>平台</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>上传</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Sure to delete and move to Recycle Bin?</source>
        <translation>确定删除并移到回收站？</translation>
    </message>
    <message>
        <source>Files are saved and automatically deleted after [number] days</source>
        <translation>文件保存[number]天后自动删除</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Empty recycle bin? This action cannot be undone</source>
        <translation>确定清空回收站？此操作无法撤销</translation>
    </message>
    <message>
        <source>Permanently delete?</source>
        <translation>确定永久删除？</translation>
    </message>
    <message>
        <source>Duplicate folders renamed automatically</source>
        <translation>重名文件夹将自动重命名</translation>
    </message>
    <message>
        <source>Deletion Time</source>
        <translation>删除时间</translation>
    </message>
</context>
</TS>