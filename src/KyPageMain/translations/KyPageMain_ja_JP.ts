<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>InfoListView</name>
    <message>
        <source>empty</source>
        <translation>内容がありません</translation>
    </message>
</context>
<context>
    <name>ItemDelegate</name>
    <message>
        <source>over</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>live</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>vk</source>
        <translation>マイクロ授業</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>subject</source>
        <translation>教科</translation>
    </message>
    <message>
        <source>Interact</source>
        <translation>双方向</translation>
    </message>
    <message>
        <source>roomid</source>
        <translation>ルームID</translation>
    </message>
    <message>
        <source>speaker-p</source>
        <translation>講師</translation>
    </message>
    <message>
        <source>start interacting</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>start live</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>未開始</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>speakerYJ</source>
        <translation>主講</translation>
    </message>
    <message>
        <source>listenerYJ</source>
        <translation>聴講</translation>
    </message>
    <message>
        <source>school</source>
        <translation>学校</translation>
    </message>
</context>
<context>
    <name>KyAIChartWidget</name>
    <message>
        <source>PersonCount</source>
        <translation>人数</translation>
    </message>
    <message>
        <source>BackBody</source>
        <translation>振り向き</translation>
    </message>
    <message>
        <source>BandDown</source>
        <translation>机に伏せ</translation>
    </message>
    <message>
        <source>HandRaise</source>
        <translation>挙手</translation>
    </message>
    <message>
        <source>HeadDown</source>
        <translation>うつむき</translation>
    </message>
    <message>
        <source>HeadTurn</source>
        <translation>よそ見</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>起立</translation>
    </message>
    <message>
        <source>行为分析</source>
        <translation>行動分析</translation>
    </message>
    <message>
        <source>实时字幕</source>
        <translation>リアルタイム字幕</translation>
    </message>
    <message>
        <source>语速: </source>
        <translation>話速: </translation>
    </message>
    <message>
        <source>  平均语速:</source>
        <translation>  平均:</translation>
    </message>
    <message>
        <source>高频词</source>
        <translation>頻出語</translation>
    </message>
    <message>
        <source>person</source>
        <translation>人</translation>
    </message>
    <message>
        <source>teacher</source>
        <translation>講師</translation>
    </message>
    <message>
        <source>student</source>
        <translation>生徒</translation>
    </message>
</context>
<context>
    <name>KyLoginDlg</name>
    <message>
        <source>Password cannot be empty</source>
        <translation>パスワードを入力してください</translation>
    </message>
    <message>
        <source>The account number or login password is incorrect</source>
        <translation>アカウントまたはパスワードが違います</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>账号</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>账号格式不正确</source>
        <translation>アカウントの形式が正しくありません</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>パスワードを入力</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>请用 微信 扫码登录</source>
        <translation>WeChatでスキャンしてログイン</translation>
    </message>
    <message>
        <source>未绑定平台快去绑定吧!</source>
        <translation>アカウントを連携してください</translation>
    </message>
    <message>
        <source>扫码登录</source>
        <translation>QRでログイン</translation>
    </message>
    <message>
        <source>账号登录</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>请输入账号</source>
        <translation>アカウントを入力</translation>
    </message>
</context>
<context>
    <name>KyMainWidget</name>
    <message>
        <source>Classroom Control</source>
        <translation>教室コントロール</translation>
    </message>
    <message>
        <source>Composite frames</source>
        <translation>合成画面</translation>
    </message>
    <message>
        <source>Teacher close-up</source>
        <translation>講師アップ</translation>
    </message>
    <message>
        <source>Teacher Panorama</source>
        <translation>講師全景</translation>
    </message>
    <message>
        <source>Student close-up</source>
        <translation>生徒アップ</translation>
    </message>
    <message>
        <source>Student Panorama</source>
        <translation>生徒全景</translation>
    </message>
    <message>
        <source>PC frames</source>
        <translation>PC画面</translation>
    </message>
    <message>
        <source>Writing frames</source>
        <translation>板書画面</translation>
    </message>
    <message>
        <source>Teach close-up</source>
        <translation>講師アップ</translation>
    </message>
    <message>
        <source>Stop playing</source>
        <translation>再生停止</translation>
    </message>
    <message>
        <source>This feature is currently not available</source>
        <translation>この機能は現在利用できません</translation>
    </message>
</context>
<context>
    <name>KyPageMain</name>
    <message>
        <source>setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>network detection</source>
        <translation>ネットワーク診断</translation>
    </message>
    <message>
        <source>Reboot Recorde</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Shutdown Recorde</source>
        <translation>シャットダウン</translation>
    </message>
    <message>
        <source>Classroom Control</source>
        <translation>教室コントロール</translation>
    </message>
    <message>
        <source>rec/live</source>
        <translation>録画/ライブ</translation>
    </message>
    <message>
        <source>virtual microcourse</source>
        <translation>バーチャル授業</translation>
    </message>
    <message>
        <source>remote interaction</source>
        <translation>遠隔授業</translation>
    </message>
    <message>
        <source>file manager</source>
        <translation>ファイル管理</translation>
    </message>
    <message>
        <source>network authentication</source>
        <translation>ネットワーク認証</translation>
    </message>
    <message>
        <source>main page</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Permanent class</source>
        <translation>常設授業</translation>
    </message>
    <message>
        <source>人数：0人</source>
        <translation>人数：0人</translation>
    </message>
    <message>
        <source>举手：0人</source>
        <translation>挙手：0人</translation>
    </message>
    <message>
        <source>站立：0人</source>
        <translation>起立：0人</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>优盘</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>磁盘使用率</source>
        <translation>ディスク使用率</translation>
    </message>
    <message>
        <source>电池电量</source>
        <translation>バッテリー</translation>
    </message>
    <message>
        <source>无线</source>
        <translation>無線</translation>
    </message>
    <message>
        <source>有线</source>
        <translation>有線</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>（无教室信息）</source>
        <translation>（教室情報なし）</translation>
    </message>
    <message>
        <source>永久课</source>
        <translation>常設授業</translation>
    </message>
    <message>
        <source>今日预约</source>
        <translation>本日の予定</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>person</source>
        <translation>人</translation>
    </message>
    <message>
        <source>person count</source>
        <translation>人数</translation>
    </message>
    <message>
        <source>hands up</source>
        <translation>挙手</translation>
    </message>
    <message>
        <source>stand</source>
        <translation>起立</translation>
    </message>
</context>
<context>
    <name>KyZKDeviceAddDialog</name>
    <message>
        <source>IP addresses cannot be null</source>
        <translation>IPアドレスを入力してください</translation>
    </message>
    <message>
        <source>The IP address is incorrect</source>
        <translation>IPアドレスが正しくありません</translation>
    </message>
    <message>
        <source>请输入设备ip地址</source>
        <translation>デバイスのIPアドレスを入力</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>デバイスを追加</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>KyZKDevicesListDelegate</name>
    <message>
        <source>Cancel Add</source>
        <translation>追加を取消</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Join Device</source>
        <translation>デバイスに入る</translation>
    </message>
    <message>
        <source>online</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>オフライン</translation>
    </message>
</context>
<context>
    <name>KyZKDevicesMainWidget</name>
    <message>
        <source>Return</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>KyZKDevicesModel</name>
    <message>
        <source>Serial number</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>教室</translation>
    </message>
    <message>
        <source>IP Addr</source>
        <translation>IPアドレス</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>SN</translation>
    </message>
    <message>
        <source>Device Model</source>
        <translation>機種</translation>
    </message>
    <message>
        <source>Version Number</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>operate</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>KyZKDevicesTableDelegate</name>
    <message>
        <source>Cancel Add</source>
        <translation>追加を取消</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>よく使う項目に追加</translation>
    </message>
    <message>
        <source>Join Device</source>
        <translation>入る</translation>
    </message>
</context>
<context>
    <name>KyZKToolButtonWidget</name>
    <message>
        <source>返回中控</source>
        <translation>コントロールに戻る</translation>
    </message>
    <message>
        <source>收起</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>KyZKUpdatePrompt</name>
    <message>
        <source>cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to switch to the new central control version?</source>
        <translation>新しいバージョンのコントロールに切り替えますか？</translation>
    </message>
    <message>
        <source>The recording version is too old, please upgrade.</source>
        <translation>録画装置のバージョンが古すぎます。アップグレードしてください。</translation>
    </message>
    <message>
        <source>Do you want to update to the new central control version via USB flash drive?</source>
        <translation>USBメモリから新しいバージョンに更新しますか？</translation>
    </message>
</context>
<context>
    <name>KyZizovEdurDevicesListWidget</name>
    <message>
        <source>Searching</source>
        <translation>検索中</translation>
    </message>
    <message>
        <source>Auto Search</source>
        <translation>自動検索</translation>
    </message>
    <message>
        <source>The device already exists</source>
        <translation>デバイスは既に存在します</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>教室录播中控</source>
        <translation>教室録画コントロール</translation>
    </message>
    <message>
        <source>教室 /IP /SN号</source>
        <translation>教室 /IP /SN</translation>
    </message>
    <message>
        <source>暂无设备</source>
        <translation>デバイスがありません</translation>
    </message>
    <message>
        <source>设备列表</source>
        <translation>デバイス一覧</translation>
    </message>
    <message>
        <source>已添加设备</source>
        <translation>追加済み</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>デバイスを追加</translation>
    </message>
    <message>
        <source>卡片</source>
        <translation>カード</translation>
    </message>
    <message>
        <source>列表</source>
        <translation>リスト</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Behavioral analysis has been turned off</source>
        <translation>行動分析はオフです</translation>
    </message>
    <message>
        <source>Video source is not enabled</source>
        <translation>映像ソースが無効です</translation>
    </message>
    <message>
        <source>No video feed</source>
        <translation>映像信号なし</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>device is not bound</source>
        <translation>デバイスが未登録です</translation>
    </message>
    <message>
        <source>network exception</source>
        <translation>ネットワーク異常</translation>
    </message>
    <message>
        <source>service exception</source>
        <translation>サービス異常</translation>
    </message>
    <message>
        <source>download failed</source>
        <translation>ダウンロードに失敗しました</translation>
    </message>
    <message>
        <source>file is corrupted</source>
        <translation>ファイルが破損しています</translation>
    </message>
    <message>
        <source>verification failed</source>
        <translation>検証に失敗しました</translation>
    </message>
    <message>
        <source>type does not match</source>
        <translation>種類が一致しません</translation>
    </message>
    <message>
        <source>no updates available</source>
        <translation>更新はありません</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>エクスポート中</translation>
    </message>
    <message>
        <source>Export successfully</source>
        <translation>エクスポートしました</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>エクスポートに失敗しました</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>インポート中</translation>
    </message>
    <message>
        <source>Import successful. It will restart automatically</source>
        <translation>インポートしました。自動で再起動します</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>インポートに失敗しました</translation>
    </message>
    <message>
        <source>The device is disabled and cannot start live streaming and recording</source>
        <translation>デバイスは無効です。ライブと録画はできません</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No update package detected</source>
        <translation>更新パッケージが見つかりません</translation>
    </message>
    <message>
        <source>Update detected</source>
        <translation>更新があります</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>upgrade</source>
        <translation>アップグレード</translation>
    </message>
    <message>
        <source>Device update (don't power down, reboot automatically)</source>
        <translation>デバイス更新中（電源を切らないでください。自動で再起動します）</translation>
    </message>
    <message>
        <source>It is the latest version</source>
        <translation>最新バージョンです</translation>
    </message>
    <message>
        <source>Update has been cancelled</source>
        <translation>更新はキャンセルされました</translation>
    </message>
    <message>
        <source>Successful update about to reboot</source>
        <translation>更新に成功しました。まもなく再起動します</translation>
    </message>
    <message>
        <source>Remote Restart</source>
        <translation>リモート再起動</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>リモートシャットダウン</translation>
    </message>
    <message>
        <source>Countdown ends auto restart</source>
        <translation>カウント終了後に自動再起動</translation>
    </message>
    <message>
        <source>Countdown ends auto shutdown</source>
        <translation>カウント終了後に自動シャットダウン</translation>
    </message>
    <message>
        <source>Cancel restart</source>
        <translation>再起動を取り消す</translation>
    </message>
    <message>
        <source>Cancel shutdown</source>
        <translation>シャットダウンを取り消す</translation>
    </message>
    <message>
        <source>The device is enabled normally</source>
        <translation>デバイスは有効になりました</translation>
    </message>
    <message>
        <source>Confirm restart</source>
        <translation>再起動しますか？</translation>
    </message>
    <message>
        <source>Confirm shutdown</source>
        <translation>シャットダウンしますか？</translation>
    </message>
    <message>
        <source>reboot</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>shutdown</source>
        <translation>シャットダウン</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>ログアウトしますか？</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>login success</source>
        <translation>ログインしました</translation>
    </message>
    <message>
        <source>login failure</source>
        <translation>ログインに失敗しました</translation>
    </message>
    <message>
        <source>Export log (do not unplug USB)</source>
        <translation>ログをエクスポート中（USBを抜かないでください）</translation>
    </message>
</context>
</TS>