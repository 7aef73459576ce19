<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>KyPageLive</name>
    <message>
        <source>virtual keying</source>
        <translation>バーチャルキーイング</translation>
    </message>
    <message>
        <source>activity conference</source>
        <translation>アクティビティ会議</translation>
    </message>
    <message>
        <source>live broadcast</source>
        <translation>ライブ配信</translation>
    </message>
</context>
</TS>