<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Ky3ClassHttpSession</name>
    <message>
        <source>create room success</source>
        <translation>ルームを作成しました</translation>
    </message>
    <message>
        <source>create room failed</source>
        <translation>ルームの作成に失敗しました</translation>
    </message>
    <message>
        <source>Edit room success</source>
        <translation>ルームを変更しました</translation>
    </message>
    <message>
        <source>Edit room failed</source>
        <translation>ルームの変更に失敗しました</translation>
    </message>
    <message>
        <source>Cancel registration successfully</source>
        <translation>申し込みを取り消しました</translation>
    </message>
    <message>
        <source>Sorry! Failed to cancel registration</source>
        <translation>申し訳ありません。申し込みを取り消せませんでした</translation>
    </message>
    <message>
        <source>3class basic error,token is empty.</source>
        <translation>トークンが空です</translation>
    </message>
    <message>
        <source>3class basic error,tenantid is empty.</source>
        <translation>テナントIDが空です</translation>
    </message>
    <message>
        <source>time conflict</source>
        <translation>他のルームと時間が重なっています</translation>
    </message>
</context>
<context>
    <name>KyHttpSessionBase</name>
    <message>
        <source>json format error</source>
        <translation>JSON形式エラー</translation>
    </message>
</context>
</TS>