<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>NetworkBase</name>
    <message>
        <source>Connect to the server failed</source>
        <translation>サーバーに接続できませんでした</translation>
    </message>
    <message>
        <source>The account has been disabled</source>
        <translation>このアカウントは無効になっています</translation>
    </message>
</context>
</TS>