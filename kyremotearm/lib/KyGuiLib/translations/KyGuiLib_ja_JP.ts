<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>KyGuiLibPrivate</name>
    <message>
        <source>over</source>
        <translation>終了しました</translation>
    </message>
    <message>
        <source>Quit(%1s)</source>
        <translation>退出(%1s)</translation>
    </message>
</context>
</TS>