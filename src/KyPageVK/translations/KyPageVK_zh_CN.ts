<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KyPageVK</name>
    <message>
        <source>live broadcast</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>background picture</source>
        <translation>背景图片</translation>
    </message>
    <message>
        <source>TV logo</source>
        <translation>台标</translation>
    </message>
    <message>
        <source>keying conference</source>
        <translation>抠像互动</translation>
    </message>
    <message>
        <source>virtual keying</source>
        <translation>虚拟抠像</translation>
    </message>
</context>
</TS>