<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>KyController</name>
    <message>
        <source>Failed to open the local file</source>
        <translation>ローカルファイルを開けませんでした</translation>
    </message>
    <message>
        <source>The internal connection is broken</source>
        <translation>内部接続が切断されました</translation>
    </message>
    <message>
        <source>Network not connected</source>
        <translation>ネットワークに接続されていません</translation>
    </message>
    <message>
        <source>Failed to obtain device information</source>
        <translation>デバイス情報の取得に失敗しました</translation>
    </message>
    <message>
        <source>Main service error</source>
        <translation>メインサービスのエラー</translation>
    </message>
    <message>
        <source>Sub service error</source>
        <translation>サブサービスのエラー</translation>
    </message>
    <message>
        <source>Message service error</source>
        <translation>メッセージサービスのエラー</translation>
    </message>
    <message>
        <source>get dev token failed</source>
        <translation>デバイストークンの取得に失敗しました</translation>
    </message>
    <message>
        <source>invalid live info</source>
        <translation>ライブ情報が無効です</translation>
    </message>
    <message>
        <source>start live stream automatically</source>
        <translation>ライブ配信を自動で開始します</translation>
    </message>
    <message>
        <source>start recording automatically</source>
        <translation>録画を自動で開始します</translation>
    </message>
    <message>
        <source>start uploading automatically</source>
        <translation>アップロードを自動で開始します</translation>
    </message>
    <message>
        <source>live state changed. disconnect</source>
        <translation>ライブ状態が変わりました：切断</translation>
    </message>
    <message>
        <source>Connect to FTP succeed</source>
        <translation>FTPに接続しました</translation>
    </message>
    <message>
        <source>Failed to obtain live streaming information</source>
        <translation>ライブ配信情報の取得に失敗しました</translation>
    </message>
    <message>
        <source>The live delay failed</source>
        <translation>ライブの延長に失敗しました</translation>
    </message>
    <message>
        <source>Failed to initialize the live streaming status of the device</source>
        <translation>デバイスのライブ配信状態の初期化に失敗しました</translation>
    </message>
    <message>
        <source>The multipart upload failed</source>
        <translation>分割アップロードに失敗しました</translation>
    </message>
    <message>
        <source>The multipart auto upload failed</source>
        <translation>分割自動アップロードに失敗しました</translation>
    </message>
    <message>
        <source>Merge upload file failed</source>
        <translation>アップロードファイルの結合に失敗しました</translation>
    </message>
    <message>
        <source>Report upload file failed</source>
        <translation>アップロードファイルの報告に失敗しました</translation>
    </message>
    <message>
        <source>Check if the file has failed</source>
        <translation>ファイルの確認に失敗しました</translation>
    </message>
    <message>
        <source>Failed to Can Upload the file</source>
        <translation>ファイルのアップロード可否の確認に失敗しました</translation>
    </message>
    <message>
        <source>Check if the file has failed for auto</source>
        <translation>自動アップロードのファイル確認に失敗しました</translation>
    </message>
    <message>
        <source>Failed to Can Upload the file for auto</source>
        <translation>自動アップロードの可否確認に失敗しました</translation>
    </message>
    <message>
        <source>Failed to release resources</source>
        <translation>リソースの解放に失敗しました</translation>
    </message>
    <message>
        <source>Check the release of resources</source>
        <translation>リソースの解放を確認してください</translation>
    </message>
    <message>
        <source>Auto-uploading please do not turn it off</source>
        <translation>自動アップロード中です。電源を切らないでください</translation>
    </message>
    <message>
        <source>currently in third-party push mode, lists are not available</source>
        <translation>現在サードパーティ配信モードのため、一覧は利用できません</translation>
    </message>
    <message>
        <source>live state changed. connect</source>
        <translation>ライブ状態が変わりました：接続</translation>
    </message>
    <message>
        <source>Failed, The current equipment is bound to the classroom</source>
        <translation>失敗しました。このデバイスは教室にバインド済みです</translation>
    </message>
    <message>
        <source>Failed, The server has reached its maximum capacity</source>
        <translation>失敗しました。サーバーが上限に達しています</translation>
    </message>
    <message>
        <source>U disk was not found, unable to record to U disk</source>
        <translation>USBメモリが見つからないため、USBに録画できません</translation>
    </message>
    <message>
        <source>password error</source>
        <translation>パスワードが違います</translation>
    </message>
    <message>
        <source>Account does not exist</source>
        <translation>アカウントが存在しません</translation>
    </message>
    <message>
        <source>recording is busy</source>
        <translation>録画中のため処理できません</translation>
    </message>
    <message>
        <source>Harddisk space is severely insufficient</source>
        <translation>ハードディスクの空き容量が非常に不足しています</translation>
    </message>
    <message>
        <source>No Harddisk found</source>
        <translation>ハードディスクが見つかりません</translation>
    </message>
    <message>
        <source>USB disk space is severely insufficient</source>
        <translation>USBメモリの空き容量が非常に不足しています</translation>
    </message>
    <message>
        <source>No USB disk found</source>
        <translation>USBメモリが見つかりません</translation>
    </message>
    <message>
        <source>USB disk is lost</source>
        <translation>USBメモリが取り外されました</translation>
    </message>
    <message>
        <source>Harddisk is busy.May be formatting</source>
        <translation>ハードディスクが使用中です（フォーマット中の可能性があります）</translation>
    </message>
    <message>
        <source>Harddisk is not ready</source>
        <translation>ハードディスクの準備ができていません</translation>
    </message>
    <message>
        <source>Invalid video source</source>
        <translation>映像ソースが無効です</translation>
    </message>
    <message>
        <source>Create file or dir failed</source>
        <translation>ファイルまたはフォルダーの作成に失敗しました</translation>
    </message>
    <message>
        <source>channel error</source>
        <translation>チャンネルのエラー</translation>
    </message>
    <message>
        <source>invalid URL</source>
        <translation>URLが無効です</translation>
    </message>
    <message>
        <source>Codec error</source>
        <translation>コーデックのエラー</translation>
    </message>
    <message>
        <source>create stream failed</source>
        <translation>ストリームの作成に失敗しました</translation>
    </message>
    <message>
        <source>Live broadcast failed, third party push stream address is invalid, please check</source>
        <translation>ライブ配信に失敗しました。サードパーティの配信アドレスが無効です。確認してください</translation>
    </message>
    <message>
        <source>Wechat function is not enabled</source>
        <translation>WeChat機能が有効になっていません</translation>
    </message>
    <message>
        <source>Live state synchronization failed</source>
        <translation>ライブ状態の同期に失敗しました</translation>
    </message>
    <message>
        <source>Cannot start live stream without finding live information</source>
        <translation>ライブ情報が見つからないため、配信を開始できません</translation>
    </message>
    <message>
        <source>It's on the air now</source>
        <translation>現在ライブ配信中です</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録画中</translation>
    </message>
    <message>
        <source>invalid url</source>
        <translation>アドレスが無効です</translation>
    </message>
    <message>
        <source>Invalid streaming address</source>
        <translation>配信アドレスが無効です</translation>
    </message>
    <message>
        <source>Live streaming connection failed, retrying</source>
        <translation>ライブ配信の接続に失敗しました。再試行しています</translation>
    </message>
    <message>
        <source>Server interface exception</source>
        <translation>サーバーインターフェースの異常</translation>
    </message>
    <message>
        <source>Automatically end the live stream</source>
        <translation>ライブ配信を自動で終了しました</translation>
    </message>
    <message>
        <source>Automatically end the recording</source>
        <translation>録画を自動で終了しました</translation>
    </message>
    <message>
        <source>No available streaming address for third-party streaming</source>
        <translation>サードパーティ配信に使えるアドレスがありません</translation>
    </message>
    <message>
        <source>Live streaming research ignores third-party streaming</source>
        <translation>ライブ検索ではサードパーティ配信を無視します</translation>
    </message>
    <message>
        <source>No available live streaming information</source>
        <translation>利用できるライブ情報がありません</translation>
    </message>
    <message>
        <source>The device is unbound, please bind</source>
        <translation>デバイスがバインドされていません。バインドしてください</translation>
    </message>
    <message>
        <source>The user already exists, but the school is not bound</source>
        <translation>ユーザーは存在しますが、学校がバインドされていません</translation>
    </message>
    <message>
        <source>NTP synchronization is busy</source>
        <translation>NTP同期中です</translation>
    </message>
    <message>
        <source>NTP server is not responding</source>
        <translation>NTPサーバーが応答しません</translation>
    </message>
    <message>
        <source>NTP synchronization response error</source>
        <translation>NTP同期の応答エラー</translation>
    </message>
    <message>
        <source>RTC setup failed</source>
        <translation>RTCの設定に失敗しました</translation>
    </message>
    <message>
        <source>System clock setup failed</source>
        <translation>システム時計の設定に失敗しました</translation>
    </message>
    <message>
        <source>Parameter error</source>
        <translation>パラメーターのエラー</translation>
    </message>
    <message>
        <source>Time setting error</source>
        <translation>時刻設定のエラー</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>network exception</source>
        <translation>ネットワークの異常</translation>
    </message>
    <message>
        <source>service exception</source>
        <translation>サービスの異常</translation>
    </message>
    <message>
        <source>No CD/DVD was not found</source>
        <translation>CD/DVDが見つかりません</translation>
    </message>
    <message>
        <source>Created successfully, please check the live broadcast list</source>
        <translation>作成しました。ライブ一覧を確認してください</translation>
    </message>
    <message>
        <source>hostDevice</source>
        <translation>本体</translation>
    </message>
</context>
<context>
    <name>KyCoreHttp</name>
    <message>
        <source>custom content 1</source>
        <translation>カスタム内容1</translation>
    </message>
    <message>
        <source>custom content 2</source>
        <translation>カスタム内容2</translation>
    </message>
    <message>
        <source>custom content 3</source>
        <translation>カスタム内容3</translation>
    </message>
    <message>
        <source>custom content 4</source>
        <translation>カスタム内容4</translation>
    </message>
    <message>
        <source>custom content 5</source>
        <translation>カスタム内容5</translation>
    </message>
    <message>
        <source>custom content 6</source>
        <translation>カスタム内容6</translation>
    </message>
    <message>
        <source>custom content 7</source>
        <translation>カスタム内容7</translation>
    </message>
    <message>
        <source>custom content 8</source>
        <translation>カスタム内容8</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Platform live streaming failed. Please check your network. Retrying</source>
        <translation>プラットフォームへのライブ配信に失敗しました。ネットワークを確認してください。再試行しています</translation>
    </message>
    <message>
        <source>Platform live streaming connected</source>
        <translation>プラットフォームへのライブ配信に接続しました</translation>
    </message>
    <message>
        <source>Platform live streaming disconnected</source>
        <translation>プラットフォームへのライブ配信が切断されました</translation>
    </message>
    <message>
        <source>$ Third-party streaming failed. Check address or network. Retrying</source>
        <translation>$ サードパーティ配信に失敗しました。アドレスまたはネットワークを確認してください。再試行しています</translation>
    </message>
    <message>
        <source>$ Third-party live streaming connected</source>
        <translation>$ サードパーティ配信に接続しました</translation>
    </message>
    <message>
        <source>$ Third-party live streaming disconnected</source>
        <translation>$ サードパーティ配信が切断されました</translation>
    </message>
    <message>
        <source>network not found:</source>
        <translation>ネットワークが見つかりません：</translation>
    </message>
    <message>
        <source>connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>"wifi failed</source>
        <translation>" Wi-Fiに失敗しました</translation>
    </message>
</context>
</TS>