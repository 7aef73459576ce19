<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>KyCallAddWidget</name>
    <message>
        <source>Please enter a Username</source>
        <translation>ユーザー名を入力してください</translation>
    </message>
    <message>
        <source>Please enter the Call Address</source>
        <translation>発信先アドレスを入力してください</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>新規追加</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Username cannot be empty</source>
        <translation>ユーザー名は空にできません</translation>
    </message>
    <message>
        <source>Call Address</source>
        <translation>発信先アドレス</translation>
    </message>
    <message>
        <source>Call address cannot be empty</source>
        <translation>発信先アドレスは空にできません</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KyCallBookDelegate</name>
    <message>
        <source>edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>calling</source>
        <translation>発信中</translation>
    </message>
    <message>
        <source>call</source>
        <translation>発信</translation>
    </message>
</context>
<context>
    <name>KyCallRequestWidget</name>
    <message>
        <source>Whether to accept from:</source>
        <translation>次からの着信を受けますか：</translation>
    </message>
    <message>
        <source>的呼叫</source>
        <translation>の着信</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>応答</translation>
    </message>
</context>
<context>
    <name>KyDeleteSelectCallBookWidget</name>
    <message>
        <source>Delete the selected user？</source>
        <translation>選択したユーザーを削除しますか？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KyGuideSetPopup</name>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Semi Auto</source>
        <translation>半自動</translation>
    </message>
    <message>
        <source>Full Auto</source>
        <translation>全自動</translation>
    </message>
    <message>
        <source>Tr.Closeup</source>
        <translation>教師アップ</translation>
    </message>
    <message>
        <source>Tr Panorama</source>
        <translation>教師全景</translation>
    </message>
    <message>
        <source>St Close-up</source>
        <translation>生徒アップ</translation>
    </message>
    <message>
        <source>St Panorama</source>
        <translation>生徒全景</translation>
    </message>
    <message>
        <source>Computer Screen</source>
        <translation>PC画面</translation>
    </message>
    <message>
        <source>Bb Screen</source>
        <translation>板書画面</translation>
    </message>
</context>
<context>
    <name>KyH323CallingDialog</name>
    <message>
        <source>Calling…</source>
        <translation>発信中…</translation>
    </message>
    <message>
        <source>Cancel Calling</source>
        <translation>発信を取り消す</translation>
    </message>
    <message>
        <source>calling</source>
        <translation>発信中</translation>
    </message>
</context>
<context>
    <name>KyPageWidget</name>
    <message>
        <source>Jump to</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>/page11</source>
        <translation>/11ページ</translation>
    </message>
</context>
<context>
    <name>KyRecentCallListDelegate</name>
    <message>
        <source>calling</source>
        <translation>発信中</translation>
    </message>
    <message>
        <source>call</source>
        <translation>発信</translation>
    </message>
</context>
<context>
    <name>KySipH323CallWidget</name>
    <message>
        <source>host not null</source>
        <translation>アドレスを入力してください</translation>
    </message>
    <message>
        <source>The call has been rejected. Please end the live or recording</source>
        <translation>着信を拒否しました。ライブ配信または録画を終了してください</translation>
    </message>
    <message>
        <source>The other party has hung up</source>
        <translation>相手が通話を終了しました</translation>
    </message>
    <message>
        <source>The host is busy, please try again later</source>
        <translation>相手が話し中です。しばらくしてからもう一度お試しください</translation>
    </message>
    <message>
        <source>The other endpoint can not be connected, please try again later</source>
        <translation>相手に接続できません。しばらくしてからもう一度お試しください</translation>
    </message>
    <message>
        <source>The opposite party is on the line, please try again later</source>
        <translation>相手は通話中です。しばらくしてからもう一度お試しください</translation>
    </message>
    <message>
        <source>Call error:</source>
        <translation>発信エラー：</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Please enter the Call Address</source>
        <translation>発信先アドレスを入力してください</translation>
    </message>
    <message>
        <source>Local Address:</source>
        <translation>本機アドレス：</translation>
    </message>
    <message>
        <source>Recent Call</source>
        <translation>最近の通話</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>発信</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>新規追加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Call Address</source>
        <translation>発信先アドレス</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>KySipH323VideoWidget</name>
    <message>
        <source>结束</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>导播设置</source>
        <translation>ディレクター</translation>
    </message>
    <message>
        <source>双流</source>
        <translation>BFCP</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>全画面</translation>
    </message>
    <message>
        <source>时长：</source>
        <translation>通話時間：</translation>
    </message>
    <message>
        <source>呼叫地址：</source>
        <translation>発信先：</translation>
    </message>
    <message>
        <source>本机地址：</source>
        <translation>本機アドレス：</translation>
    </message>
</context>
</TS>