<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ChannelListWidget</name>
    <message>
        <source>channel</source>
        <translation>Canale</translation>
    </message>
</context>
<context>
    <name>ChannelSettingTips</name>
    <message>
        <source>正在切换内网信道，请稍候...</source>
        <translation>Cambio in corso, attendere......</translation>
    </message>
</context>
<context>
    <name>ChannelStatusLabel</name>
    <message>
        <source>jicha</source>
        <translation>Scarso</translation>
    </message>
    <message>
        <source>yiban</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>youxiu</source>
        <translation>Ottimo</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>Normale</translation>
    </message>
</context>
<context>
    <name>ChannelStatusWidget</name>
    <message>
        <source>信道1</source>
        <translation>Canale 1</translation>
    </message>
    <message>
        <source>设为内网信道</source>
        <translation>Intranet</translation>
    </message>
</context>
<context>
    <name>KyNetworkCheck</name>
    <message>
        <source>serverConnect</source>
        <translation>Connessione server</translation>
    </message>
    <message>
        <source>networkStabilize</source>
        <translation>Stabilità della rete</translation>
    </message>
    <message>
        <source>upSpeed</source>
        <translation>Velocità di upload</translation>
    </message>
    <message>
        <source>downSpeed</source>
        <translation>Velocità di download</translation>
    </message>
    <message>
        <source>networkTrack</source>
        <translation>Tracciamento di rete</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Network detection in progress</source>
        <translation>Verifica della rete in corso</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>  重新检测</source>
        <translation>  Ripeti</translation>
    </message>
    <message>
        <source>下载速度</source>
        <translation>Velocità di download</translation>
    </message>
    <message>
        <source>上传速度</source>
        <translation>Velocità di upload</translation>
    </message>
</context>
<context>
    <name>KyNetworkCheckButton</name>
    <message>
        <source>begin test</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>network normal</source>
        <translation>Rete normale</translation>
    </message>
    <message>
        <source>network abnormal</source>
        <translation>Rete anomala</translation>
    </message>
    <message>
        <source>checking</source>
        <translation>Verifica in corso</translation>
    </message>
</context>
<context>
    <name>KyNetworkCheckCard</name>
    <message>
        <source>网卡信息</source>
        <translation>Scheda di rete</translation>
    </message>
    <message>
        <source>check</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>检测详情</source>
        <translation>Dettagli del test</translation>
    </message>
    <message>
        <source>  展开</source>
        <translation>  Espandi</translation>
    </message>
    <message>
        <source>  收起</source>
        <translation>  Comprimi</translation>
    </message>
    <message>
        <source>checking</source>
        <translation>Verifica in corso</translation>
    </message>
    <message>
        <source>rechecking</source>
        <translation>Ripeti</translation>
    </message>
</context>
<context>
    <name>KyNetworkDetailInfoWidget</name>
    <message>
        <source>服务器连通性</source>
        <translation>Connettività server</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>检测详情</source>
        <translation>Dettagli del test</translation>
    </message>
    <message>
        <source>  展开</source>
        <translation>  Espandi</translation>
    </message>
    <message>
        <source>  收起</source>
        <translation>  Comprimi</translation>
    </message>
    <message>
        <source>checking</source>
        <translation>Verifica in corso</translation>
    </message>
    <message>
        <source>rechecking</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>check</source>
        <translation>Verifica</translation>
    </message>
</context>
<context>
    <name>NetworkConnectTestWidget</name>
    <message>
        <source>内网服务</source>
        <translation>Intranet</translation>
    </message>
    <message>
        <source>公网服务</source>
        <translation>Rete pubblica</translation>
    </message>
    <message>
        <source>DNS服务</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>登录服务</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>互动服务</source>
        <translation>Interazione</translation>
    </message>
    <message>
        <source>直播服务</source>
        <translation>Diretta</translation>
    </message>
    <message>
        <source>耗时：</source>
        <translation>Tempo:</translation>
    </message>
</context>
<context>
    <name>NetworkStabilizeWidget</name>
    <message>
        <source>内网</source>
        <translation>Intranet</translation>
    </message>
    <message>
        <source>公网</source>
        <translation>Rete pubblica</translation>
    </message>
    <message>
        <source>核心服务</source>
        <translation>Servizio centrale</translation>
    </message>
    <message>
        <source>实时丢包率：</source>
        <translation>perdita attuale</translation>
    </message>
</context>
<context>
    <name>NetworkStatusWidget</name>
    <message>
        <source>normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>checking</source>
        <translation>Verifica in corso</translation>
    </message>
    <message>
        <source>abnormal</source>
        <translation>Anomalo</translation>
    </message>
</context>
<context>
    <name>NetworkUpSpeedWidget</name>
    <message>
        <source>上行速度</source>
        <translation>Velocità di upload</translation>
    </message>
    <message>
        <source>平均上行：</source>
        <translation>Upload medio</translation>
    </message>
    <message>
        <source>实时上行：</source>
        <translation>Upload attuale</translation>
    </message>
    <message>
        <source>downSpeed</source>
        <translation>Velocità di download</translation>
    </message>
    <message>
        <source>aver down</source>
        <translation>Download medio</translation>
    </message>
    <message>
        <source>real time down</source>
        <translation>Download attuale</translation>
    </message>
</context>
</TS>