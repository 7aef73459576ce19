<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>BreadcrumbsWidget</name>
    <message>
        <source>levelup</source>
        <translation>上へ</translation>
    </message>
</context>
<context>
    <name>FileItemDelegate</name>
    <message>
        <source>FileSize </source>
        <translation>ファイルサイズ </translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>作成日時</translation>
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
        <translation>文書</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>レポート</translation>
    </message>
</context>
<context>
    <name>KyAskDialog</name>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>KyDeviceDialog</name>
    <message>
        <source>选择设备</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>KyFileAskDlg</name>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>復元</translation>
    </message>
</context>
<context>
    <name>KyImportDlg</name>
    <message>
        <source>Network not connected</source>
        <translation>ネットワークに接続されていません</translation>
    </message>
    <message>
        <source>The import was successful</source>
        <translation>インポートに成功しました</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>U盘</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>本地文件夹</source>
        <translation>ローカルフォルダー</translation>
    </message>
    <message>
        <source>本地</source>
        <translation>ローカル</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>拷贝至本地</source>
        <translation>ローカルにコピー</translation>
    </message>
</context>
<context>
    <name>KyLocalImportDlg</name>
    <message>
        <source>Connect to the server failed</source>
        <translation>サーバーへの接続に失敗しました</translation>
    </message>
</context>
<context>
    <name>KyPageControl</name>
    <message>
        <source>Go to</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>/%1Page</source>
        <translation>/%1ページ</translation>
    </message>
</context>
<context>
    <name>KyPageFile</name>
    <message>
        <source>back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>levelup</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Disc burning</source>
        <translation>ディスク書き込み中</translation>
    </message>
    <message>
        <source>Please insert the disc</source>
        <translation>ディスクを挿入してください</translation>
    </message>
    <message>
        <source>Disc space is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>The disc is read-only</source>
        <translation>ディスクは読み取り専用です</translation>
    </message>
    <message>
        <source>Insufficient disc space</source>
        <translation>ディスクの空き容量が不足しています</translation>
    </message>
    <message>
        <source>Burning failed</source>
        <translation>書き込みに失敗しました</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>本地文件</source>
        <translation>ローカルファイル</translation>
    </message>
    <message>
        <source>正在上传</source>
        <translation>アップロード中</translation>
    </message>
    <message>
        <source>正在拷贝</source>
        <translation>コピー中</translation>
    </message>
    <message>
        <source>回收站</source>
        <translation>ごみ箱</translation>
    </message>
    <message>
        <source>上一级</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>名前変更</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>拷贝</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>清空回收站</source>
        <translation>ごみ箱を空にする</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>网络浏览器输入 http://本机IP地址 即可浏览本机文件</source>
        <translation>ブラウザで http://IP を開くとファイルを閲覧できます</translation>
    </message>
    <message>
        <source>暂无内容</source>
        <translation>コンテンツがありません</translation>
    </message>
    <message>
        <source>Rename successful</source>
        <translation>名前を変更しました</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>名前の変更に失敗しました</translation>
    </message>
    <message>
        <source>Copy finished</source>
        <translation>コピーが完了しました</translation>
    </message>
    <message>
        <source>Uploaded successfully</source>
        <translation>アップロードに成功しました</translation>
    </message>
    <message>
        <source>Current USB limit single file copies must not exceed 4GB</source>
        <translation>現在のUSBでは1ファイルのコピーは4GBまでです</translation>
    </message>
    <message>
        <source>USB drive out of space</source>
        <translation>USBドライブの空き容量が不足しています</translation>
    </message>
    <message>
        <source>Please select the download directory</source>
        <translation>ダウンロード先のフォルダーを選択してください</translation>
    </message>
    <message>
        <source>The device is unbound, please bind</source>
        <translation>デバイスが未登録です。登録してください</translation>
    </message>
    <message>
        <source>Start FTP upload</source>
        <translation>FTPアップロードを開始します</translation>
    </message>
    <message>
        <source>The large file is being verified</source>
        <translation>大きなファイルを検証しています</translation>
    </message>
    <message>
        <source>Unplug USB</source>
        <translation>USBが取り外されました</translation>
    </message>
    <message>
        <source>USB inserted</source>
        <translation>USBが挿入されました</translation>
    </message>
</context>
<context>
    <name>KyRecycleItemDelegate</name>
    <message>
        <source>FileSize </source>
        <translation>ファイルサイズ </translation>
    </message>
</context>
<context>
    <name>KyRenameDlg</name>
    <message>
        <source>文件夹名</source>
        <translation>フォルダー名</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Duplicate folder names</source>
        <translation>フォルダー名が重複しています</translation>
    </message>
</context>
<context>
    <name>KyTransfer</name>
    <message>
        <source>waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>uploading</source>
        <translation>アップロード中</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>copying</source>
        <translation>コピー中</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>wait cancel</source>
        <translation>キャンセルの完了を待っています</translation>
    </message>
    <message>
        <source>Generate an image</source>
        <translation>イメージを作成中</translation>
    </message>
    <message>
        <source>Burning Project</source>
        <translation>プロジェクトを書き込み中</translation>
    </message>
    <message>
        <source>Writing Lead-In</source>
        <translation>リードインを書き込み中</translation>
    </message>
    <message>
        <source>Writing Lead-Out</source>
        <translation>リードアウトを書き込み中</translation>
    </message>
    <message>
        <source>Writing pregap</source>
        <translation>プリギャップを書き込み中</translation>
    </message>
    <message>
        <source>Closing track</source>
        <translation>トラックを閉じています</translation>
    </message>
    <message>
        <source>Closing session</source>
        <translation>セッションを閉じています</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>フォーマット中</translation>
    </message>
    <message>
        <source>Burning completed</source>
        <translation>書き込み完了</translation>
    </message>
</context>
<context>
    <name>KyUploadSelectedDlg</name>
    <message>
        <source>是否上传到平台</source>
        <translation>プラットフォームにアップロードしますか</translation>
    </message>
    <message>
        <source>平台</source>
        <translation>クラウド</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>アップロード</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Sure to delete and move to Recycle Bin?</source>
        <translation>削除してごみ箱に移動しますか？</translation>
    </message>
    <message>
        <source>Files are saved and automatically deleted after [number] days</source>
        <translation>ファイルは[number]日後に自動削除されます</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Empty recycle bin? This action cannot be undone</source>
        <translation>ごみ箱を空にしますか？元に戻せません</translation>
    </message>
    <message>
        <source>Permanently delete?</source>
        <translation>完全に削除しますか？</translation>
    </message>
    <message>
        <source>Duplicate folders renamed automatically</source>
        <translation>重複フォルダーは自動で名前が変更されます</translation>
    </message>
    <message>
        <source>Deletion Time</source>
        <translation>削除日時</translation>
    </message>
</context>
</TS>