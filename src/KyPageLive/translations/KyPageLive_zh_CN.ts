<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KyPageLive</name>
    <message>
        <source>virtual keying</source>
        <translation>虚拟抠像</translation>
    </message>
    <message>
        <source>activity conference</source>
        <translation>互动活动</translation>
    </message>
    <message>
        <source>live broadcast</source>
        <translation>直播</translation>
    </message>
</context>
</TS>