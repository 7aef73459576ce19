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
    <name>KyBaseLiveRecSetting</name>
    <message>
        <source>The push stream uses the live main codestream parameters</source>
        <translation>Lo stream usa i parametri principali della diretta</translation>
    </message>
    <message>
        <source>开</source>
        <translation>On</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>同时开启平台和三方推流，若出现视频卡顿，请尝试减少推流数量</source>
        <translation>Se il video rallenta con piattaforma e stream di terze parti attivi, riduci il numero di stream</translation>
    </message>
    <message>
        <source>平台直播</source>
        <translation>Diretta sulla piattaforma</translation>
    </message>
    <message>
        <source>开机自动开始</source>
        <translation>Avvio automatico all'accensione</translation>
    </message>
    <message>
        <source>输入流地址</source>
        <translation>Indirizzo dello stream</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>单文件时长</source>
        <translation>Durata di un file</translation>
    </message>
    <message>
        <source>循环录制</source>
        <translation>Registrazione ciclica</translation>
    </message>
    <message>
        <source>录制到U盘</source>
        <translation>Salva su USB</translation>
    </message>
    <message>
        <source>第三方推流</source>
        <translation>Stream di terze parti</translation>
    </message>
</context>
<context>
    <name>KyBaseSetting</name>
    <message>
        <source>开启</source>
        <translation>On</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>时间校准</source>
        <translation>Sincronizza</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>回收站自动清理</source>
        <translation>Svuota il cestino dopo</translation>
    </message>
    <message>
        <source>天前的视频</source>
        <translation>giorni</translation>
    </message>
    <message>
        <source>内存使用率：</source>
        <translation>Uso RAM</translation>
    </message>
    <message>
        <source>CPU使用率：</source>
        <translation>Uso CPU</translation>
    </message>
    <message>
        <source>语言切换</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>字体滚动</source>
        <translation>Scorrimento testo</translation>
    </message>
    <message>
        <source>系统时区</source>
        <translation>Fuso orario:</translation>
    </message>
    <message>
        <source>系统时间</source>
        <translation>Ora di sistema</translation>
    </message>
    <message>
        <source>磁盘空间</source>
        <translation>Spazio su disco</translation>
    </message>
    <message>
        <source>运行内存：</source>
        <translation>RAM</translation>
    </message>
    <message>
        <source>设备编号：</source>
        <translation>ID dispositivo:</translation>
    </message>
    <message>
        <source>录播系统：</source>
        <translation>Sistema di registrazione:</translation>
    </message>
    <message>
        <source>设备型号：</source>
        <translation>Modello:</translation>
    </message>
    <message>
        <source>板载传感器1温度</source>
        <translation>Sensore 1</translation>
    </message>
    <message>
        <source>板载传感器2温度</source>
        <translation>Sensore 2</translation>
    </message>
    <message>
        <source>板载传感器3温度</source>
        <translation>Sensore 3</translation>
    </message>
    <message>
        <source>板载传感器4温度</source>
        <translation>Sensore 4</translation>
    </message>
    <message>
        <source>CPU温度</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>电池温度</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>软件</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>硬件</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>系统</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>音频</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>温度：</source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>版本：</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Time sync failure</source>
        <translation>Sincronizzazione non riuscita</translation>
    </message>
    <message>
        <source>Time syncing</source>
        <translation>Sincronizzazione…</translation>
    </message>
    <message>
        <source>Sync time</source>
        <translation>Sincronizza</translation>
    </message>
    <message>
        <source>Time sync successful</source>
        <translation>Ora sincronizzata</translation>
    </message>
</context>
<context>
    <name>KyIPConfig</name>
    <message>
        <source>自动</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>Maschera di sottorete</translation>
    </message>
    <message>
        <source>网关</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>硬件地址</source>
        <translation>Indirizzo hardware</translation>
    </message>
    <message>
        <source>IPV6链路地址</source>
        <translation>IPv6 link-local</translation>
    </message>
    <message>
        <source>IPV6公网地址</source>
        <translation>IPv6 pubblico</translation>
    </message>
</context>
<context>
    <name>KyLanguageChangeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>切换语言需要重新启动录播主机</source>
        <translation>Il cambio di lingua richiede il riavvio dell'apparecchio</translation>
    </message>
    <message>
        <source>确定切换吗？</source>
        <translation>Cambiare lingua?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KyNetworkSetting</name>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>outer net</source>
        <translation>Rete esterna</translation>
    </message>
    <message>
        <source>inner net</source>
        <translation>Rete interna</translation>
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
    <name>KyPageZoneWidget</name>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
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
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Infinite time</source>
        <translation>Illimitato</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Custom single file duration</source>
        <translation>Durata personalizzata di un file</translation>
    </message>
    <message>
        <source>Automatically record to another file after exceeded</source>
        <translation>Oltre la durata la registrazione prosegue in un nuovo file</translation>
    </message>
    <message>
        <source>The file loops through the recording</source>
        <translation>Registrazione ciclica dei file</translation>
    </message>
    <message>
        <source>Record the file to both local and USB drive simultaneously</source>
        <translation>Registra sia sull'apparecchio sia su USB</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Cinese</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>SouthKorea</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>config error</source>
        <translation>configurazione errata</translation>
    </message>
</context>
</TS>