<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>KyAdvancePasswd</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>输入密码</source>
        <translation>Inserisci password</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Password errata</translation>
    </message>
</context>
<context>
    <name>KyOtherSetting</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>AI分析</source>
        <translation>Analisi AI</translation>
    </message>
    <message>
        <source>文件上传</source>
        <translation>Caricamento file</translation>
    </message>
    <message>
        <source>智能笔</source>
        <translation>Penna smart</translation>
    </message>
</context>
<context>
    <name>KyPageSetting</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>    返回</source>
        <translation>    Indietro</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>直播/录制</source>
        <translation>Diretta/Reg</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>网络设置</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>音频设置</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>视频设置</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>导播设置</source>
        <translation>Regia</translation>
    </message>
    <message>
        <source>录制/直播</source>
        <translation>Reg/Diretta</translation>
    </message>
    <message>
        <source>远程互动</source>
        <translation>Collaborazione remota</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>其它设置</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>绑定</source>
        <translation>Collega</translation>
    </message>
</context>
<context>
    <name>KySettingHTTP</name>
    <message>
        <source>Invalid URL</source>
        <translation>URL non valido</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Save successed</source>
        <translation>Salvato</translation>
    </message>
    <message>
        <source>Save failed, ip address collision:</source>
        <translation>Salvataggio non riuscito, indirizzo IP duplicato</translation>
    </message>
</context>
</TS>