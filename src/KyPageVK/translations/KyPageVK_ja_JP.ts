<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>KyPageVK</name>
    <message>
        <source>live broadcast</source>
        <translation>ライブ配信</translation>
    </message>
    <message>
        <source>background picture</source>
        <translation>背景画像</translation>
    </message>
    <message>
        <source>TV logo</source>
        <translation>ロゴ</translation>
    </message>
    <message>
        <source>keying conference</source>
        <translation>キーイング会議</translation>
    </message>
    <message>
        <source>virtual keying</source>
        <translation>バーチャルキーイング</translation>
    </message>
</context>
</TS>