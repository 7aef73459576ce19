<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>KyAIPopWidget</name>
    <message>
        <source>Open AI</source>
        <translation>AIをオン</translation>
    </message>
</context>
<context>
    <name>KyAudioWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>KyBroadcastPopWidget</name>
    <message>
        <source>manual operation</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>semi-automatic</source>
        <translation>半自動</translation>
    </message>
    <message>
        <source>fully automatic</source>
        <translation>全自動</translation>
    </message>
    <message>
        <source>Computer screen</source>
        <translation>PC画面</translation>
    </message>
    <message>
        <source>Teacher feature</source>
        <translation>教師</translation>
    </message>
    <message>
        <source>Student feature</source>
        <translation>生徒</translation>
    </message>
    <message>
        <source>Teacher full view</source>
        <translation>教師全景</translation>
    </message>
    <message>
        <source>Student full view</source>
        <translation>生徒全景</translation>
    </message>
</context>
<context>
    <name>KyCourseEndDialog</name>
    <message>
        <source>The interaction is over. Do you want to continue?</source>
        <translation>授業時間が終了しました。続けますか？</translation>
    </message>
    <message>
        <source>Remind me again in 15 minutes</source>
        <translation>15分後に再度通知</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>End(%1s)</source>
        <translation>終了(%1秒)</translation>
    </message>
    <message>
        <source>Remind me again in %1 minutes</source>
        <translation>%1分後に再度通知</translation>
    </message>
</context>
<context>
    <name>KyExtendCourseObject</name>
    <message>
        <source>Failed to extend the lesson</source>
        <translation>授業の延長に失敗しました</translation>
    </message>
</context>
<context>
    <name>KyMemberManageWidget</name>
    <message>
        <source>Allow members to unmute</source>
        <translation>ミュート解除を許可</translation>
    </message>
</context>
<context>
    <name>KyNetworkPopWidget</name>
    <message>
        <source>Packet Loss</source>
        <translation>パケット損失</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>遅延</translation>
    </message>
</context>
<context>
    <name>KyNetworkSignalBtn</name>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
</context>
<context>
    <name>KyOnlineUserContentWidget</name>
    <message>
        <source>Are you sure to remove the user from the room?</source>
        <translation>このユーザーをルームから退出させますか？</translation>
    </message>
    <message>
        <source>remove</source>
        <translation>退出させる</translation>
    </message>
</context>
<context>
    <name>KyOnlineUserTitleBar</name>
    <message>
        <source>Onling (%1)</source>
        <translation>オンライン (%1)</translation>
    </message>
    <message>
        <source>Onling(%1)</source>
        <translation>オンライン (%1)</translation>
    </message>
</context>
<context>
    <name>KyPopupTipsWidget</name>
    <message>
        <source>开启后可共享HDMI接入的视频画面</source>
        <translation>HDMI入力の映像を共有します</translation>
    </message>
</context>
<context>
    <name>KyQrCodeDialog</name>
    <message>
        <source>Scan QR code to add to live streaming room</source>
        <translation>QRコードをスキャンしてライブルームに参加</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>了解</translation>
    </message>
</context>
<context>
    <name>KyRemoteLiveButton</name>
    <message>
        <source>Create Living</source>
        <translation>ライブ作成</translation>
    </message>
    <message>
        <source>Start Living</source>
        <translation>ライブ開始</translation>
    </message>
</context>
<context>
    <name>KyRemoteRecordButton</name>
    <message>
        <source>Start Recording</source>
        <translation>録画開始</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>カウントダウン</translation>
    </message>
    <message>
        <source>recording saveing</source>
        <translation>録画保存中</translation>
    </message>
</context>
<context>
    <name>KyRoomMainWidget</name>
    <message>
        <source>Timeout for inviting members to the stage</source>
        <translation>メンバーの登壇招待がタイムアウトしました</translation>
    </message>
    <message>
        <source>Members on stage has reached its limit</source>
        <translation>登壇メンバーが上限に達しました</translation>
    </message>
    <message>
        <source>Disconnection reconnects</source>
        <translation>切断されました。再接続しています</translation>
    </message>
    <message>
        <source>Exiting...</source>
        <translation>退出しています...</translation>
    </message>
</context>
<context>
    <name>KyTitleBar</name>
    <message>
        <source>end</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Share QR code</source>
        <translation>QRコード共有</translation>
    </message>
    <message>
        <source>duration:</source>
        <translation>経過時間：</translation>
    </message>
    <message>
        <source>room id:</source>
        <translation>ルームID：</translation>
    </message>
    <message>
        <source>Room name:</source>
        <translation>ルーム名：</translation>
    </message>
    <message>
        <source>Lecturer:</source>
        <translation>講師：</translation>
    </message>
    <message>
        <source>Meeting No.:</source>
        <translation>会議番号：</translation>
    </message>
    <message>
        <source>Meeting Name:</source>
        <translation>会議名：</translation>
    </message>
    <message>
        <source>classroom:</source>
        <translation>教室：</translation>
    </message>
    <message>
        <source>speaker:</source>
        <translation>講師：</translation>
    </message>
</context>
<context>
    <name>KyToolBar</name>
    <message>
        <source>End remote interaction?</source>
        <translation>リモート授業を終了しますか？</translation>
    </message>
    <message>
        <source>end</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>show video</source>
        <translation>映像を表示</translation>
    </message>
    <message>
        <source>hide video</source>
        <translation>映像を隠す</translation>
    </message>
    <message>
        <source>unmute</source>
        <translation>消音解除</translation>
    </message>
    <message>
        <source>mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>remote-I know</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>%1The desktop is being shared. Wait for</source>
        <translation>%1がデスクトップを共有中です。お待ちください</translation>
    </message>
    <message>
        <source>broadcast settings</source>
        <translation>切替設定</translation>
    </message>
    <message>
        <source>Ai Track</source>
        <translation>AI追跡</translation>
    </message>
    <message>
        <source>layout settings</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>double stream</source>
        <translation>デュアル</translation>
    </message>
    <message>
        <source>full screen</source>
        <translation>全画面</translation>
    </message>
    <message>
        <source>ASR</source>
        <translation>音声認識</translation>
    </message>
    <message>
        <source>remote-quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>The speaker has disabled your microphone</source>
        <translation>講師がマイクをオフにしました</translation>
    </message>
    <message>
        <source>The speaker has disabled your camera</source>
        <translation>講師がカメラをオフにしました</translation>
    </message>
    <message>
        <source>End or not meeting?</source>
        <translation>会議を終了しますか？</translation>
    </message>
    <message>
        <source>Do you want to end the live broadcast?</source>
        <translation>ライブを終了しますか？</translation>
    </message>
    <message>
        <source>Do you want to end recording?</source>
        <translation>録画を終了しますか？</translation>
    </message>
</context>
<context>
    <name>KyUserBaseModel</name>
    <message>
        <source>teacher</source>
        <translation>講師</translation>
    </message>
    <message>
        <source>on stage</source>
        <translation>登壇中</translation>
    </message>
    <message>
        <source>microphone muted</source>
        <translation>マイクはミュート中</translation>
    </message>
    <message>
        <source>microphone on</source>
        <translation>マイクオン</translation>
    </message>
    <message>
        <source>microphone off</source>
        <translation>マイクオフ</translation>
    </message>
    <message>
        <source>camera disabled</source>
        <translation>カメラは無効</translation>
    </message>
    <message>
        <source>camera on</source>
        <translation>カメラオン</translation>
    </message>
    <message>
        <source>camera off</source>
        <translation>カメラオフ</translation>
    </message>
</context>
<context>
    <name>KyUserListDelegate</name>
    <message>
        <source>Me</source>
        <translation>自分</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>講師</translation>
    </message>
    <message>
        <source>remote-remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>remote-open</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>remote-close</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>remote-mute</source>
        <translation>ミュート中</translation>
    </message>
    <message>
        <source>remote-cancel mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>remote-disabled</source>
        <translation>カメラ無効</translation>
    </message>
    <message>
        <source>remote-ban</source>
        <translation>カメラを無効化</translation>
    </message>
    <message>
        <source>remote-stage</source>
        <translation>登壇中</translation>
    </message>
    <message>
        <source>remote-cancel stage</source>
        <translation>登壇に招待</translation>
    </message>
</context>
<context>
    <name>KyVideoItemWidget</name>
    <message>
        <source>no picture</source>
        <translation>映像なし</translation>
    </message>
    <message>
        <source>no video signal</source>
        <translation>映像信号なし</translation>
    </message>
</context>
<context>
    <name>KyVideoWidget</name>
    <message>
        <source>The speaker has not entered the room yet. Please wait patiently</source>
        <translation>講師はまだ入室していません。しばらくお待ちください</translation>
    </message>
</context>
<context>
    <name>KyZKMinCloseWidget</name>
    <message>
        <source>Exit central control?</source>
        <translation>コントロールを終了しますか？</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>15Min</source>
        <translation>15分</translation>
    </message>
    <message>
        <source>30Min</source>
        <translation>30分</translation>
    </message>
    <message>
        <source>60Min</source>
        <translation>60分</translation>
    </message>
</context>
</TS>