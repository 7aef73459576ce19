<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KyCallAddWidget</name>
    <message>
        <source>Please enter a Username</source>
        <translation>请输入用户名</translation>
    </message>
    <message>
        <source>Please enter the Call Address</source>
        <translation>请输入呼叫地址</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Username cannot be empty</source>
        <translation>用户名不能为空</translation>
    </message>
    <message>
        <source>Call Address</source>
        <translation>呼叫地址</translation>
    </message>
    <message>
        <source>Call address cannot be empty</source>
        <translation>呼叫地址不能为空</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>KyCallBookDelegate</name>
    <message>
        <source>edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>calling</source>
        <translation>呼叫中</translation>
    </message>
    <message>
        <source>call</source>
        <translation>呼叫</translation>
    </message>
</context>
<context>
    <name>KyCallRequestWidget</name>
    <message>
        <source>Whether to accept from:</source>
        <translation>是否接受来自：</translation>
    </message>
    <message>
        <source>的呼叫</source>
        <translation>的呼叫</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>KyDeleteSelectCallBookWidget</name>
    <message>
        <source>Delete the selected user？</source>
        <translation>删除所选用户？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>KyGuideSetPopup</name>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Semi Auto</source>
        <translation>半自动</translation>
    </message>
    <message>
        <source>Full Auto</source>
        <translation>全自动</translation>
    </message>
    <message>
        <source>Tr.Closeup</source>
        <translation>教师特写</translation>
    </message>
    <message>
        <source>Tr Panorama</source>
        <translation>教师全景</translation>
    </message>
    <message>
        <source>St Close-up</source>
        <translation>学生特写</translation>
    </message>
    <message>
        <source>St Panorama</source>
        <translation>学生全景</translation>
    </message>
    <message>
        <source>Computer Screen</source>
        <translation>电脑画面</translation>
    </message>
    <message>
        <source>Bb Screen</source>
        <translation>板书画面</translation>
    </message>
</context>
<context>
    <name>KyH323CallingDialog</name>
    <message>
        <source>Calling…</source>
        <translation>呼叫中…</translation>
    </message>
    <message>
        <source>Cancel Calling</source>
        <translation>取消呼叫</translation>
    </message>
    <message>
        <source>calling</source>
        <translation>呼叫中</translation>
    </message>
</context>
<context>
    <name>KyPageWidget</name>
    <message>
        <source>Jump to</source>
        <translation>跳转到</translation>
    </message>
    <message>
        <source>/page11</source>
        <translation>/共11页</translation>
    </message>
</context>
<context>
    <name>KyRecentCallListDelegate</name>
    <message>
        <source>calling</source>
        <translation>呼叫中</translation>
    </message>
    <message>
        <source>call</source>
        <translation>呼叫</translation>
    </message>
</context>
<context>
    <name>KySipH323CallWidget</name>
    <message>
        <source>host not null</source>
        <translation>呼叫地址不能为空</translation>
    </message>
    <message>
        <source>The call has been rejected. Please end the live or recording</source>
        <translation>已拒绝来电，请先结束直播或录制</translation>
    </message>
    <message>
        <source>The other party has hung up</source>
        <translation>对方已挂断</translation>
    </message>
    <message>
        <source>The host is busy, please try again later</source>
        <translation>对方忙，请稍后再试</translation>
    </message>
    <message>
        <source>The other endpoint can not be connected, please try again later</source>
        <translation>无法连接对方，请稍后再试</translation>
    </message>
    <message>
        <source>The opposite party is on the line, please try again later</source>
        <translation>对方正在通话中，请稍后再试</translation>
    </message>
    <message>
        <source>Call error:</source>
        <translation>呼叫错误：</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Please enter the Call Address</source>
        <translation>请输入呼叫地址</translation>
    </message>
    <message>
        <source>Local Address:</source>
        <translation>本机地址：</translation>
    </message>
    <message>
        <source>Recent Call</source>
        <translation>最近通话</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>呼叫</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Call Address</source>
        <translation>呼叫地址</translation>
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
        <translation>结束</translation>
    </message>
    <message>
        <source>导播设置</source>
        <translation>导播设置</translation>
    </message>
    <message>
        <source>双流</source>
        <translation>双流</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>时长：</source>
        <translation>时长：</translation>
    </message>
    <message>
        <source>呼叫地址：</source>
        <translation>呼叫地址：</translation>
    </message>
    <message>
        <source>本机地址：</source>
        <translation>本机地址：</translation>
    </message>
</context>
</TS>