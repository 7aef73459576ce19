<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>KyAIChartView</name>
    <message>
        <source>Participation</source>
        <translation>Partecipazione</translation>
    </message>
    <message>
        <source>ActivityRate</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>HeadupRate</source>
        <translation>Attenzione</translation>
    </message>
</context>
<context>
    <name>KyCalendar</name>
    <message>
        <source>Mo</source>
        <translation>LUN</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>MAR</translation>
    </message>
    <message>
        <source>We</source>
        <translation>MER</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>GIO</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>VEN</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>SAB</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>DOM</translation>
    </message>
</context>
<context>
    <name>KyCalendarWidget</name>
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
    <name>KyCountdownDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
</context>
<context>
    <name>KyCustomValueDialog</name>
    <message>
        <source>effective value</source>
        <translation>Valori validi</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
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
    <name>KyDVDDiskTipButton</name>
    <message>
        <source>disc</source>
        <translation>disco</translation>
    </message>
</context>
<context>
    <name>KyDeviceBatteryTip</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>电量低于20%，请尽快充电</source>
        <translation>Batteria sotto il 20%, ricarica appena possibile</translation>
    </message>
    <message>
        <source>电量低于10%，</source>
        <translation>Batteria sotto il 10%,</translation>
    </message>
    <message>
        <source>后自动关机</source>
        <translation>poi spegnimento automatico</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Battery level below 5%</source>
        <translation>Batteria sotto il 5%</translation>
    </message>
    <message>
        <source>Automatic shutdown afterwards</source>
        <translation>poi spegnimento</translation>
    </message>
</context>
<context>
    <name>KyLanInfoWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>ip地址：</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>是否修改网络设置？</source>
        <translation>Modificare le impostazioni di rete?</translation>
    </message>
    <message>
        <source>网络异常</source>
        <translation>Rete anomala</translation>
    </message>
    <message>
        <source>是否进行网络配置？</source>
        <translation>Configurare la rete?</translation>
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
    <name>KyLoginButton</name>
    <message>
        <source>hello</source>
        <translation>Ciao</translation>
    </message>
</context>
<context>
    <name>KyMaterialWidget</name>
    <message>
        <source>本地文件夹</source>
        <translation>Cartella locale</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>默认素材</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>暂无内容</source>
        <translation>Nessun contenuto</translation>
    </message>
    <message>
        <source>选择素材</source>
        <translation>Scegli materiale</translation>
    </message>
    <message>
        <source>插入U盘导入素材</source>
        <translation>Inserisci una chiavetta USB per importare</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Applica</translation>
    </message>
</context>
<context>
    <name>KyPageBlockDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>确定停止直播？</source>
        <translation>Vuoi davvero terminare la diretta?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>停止直播</source>
        <translation>Termina diretta</translation>
    </message>
</context>
<context>
    <name>KyPageQRDiaog</name>
    <message>
        <source>扫描二维码加入直播间</source>
        <translation>Scansiona il codice QR per entrare nella diretta</translation>
    </message>
    <message>
        <source>我知道了</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KyScreenLockLayer</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>息屏</source>
        <translation>Schermo spento</translation>
    </message>
    <message>
        <source>请输入锁屏密码</source>
        <translation>Inserisci la password di blocco</translation>
    </message>
    <message>
        <source>密码错误请重新输入</source>
        <translation>Password errata, riprova</translation>
    </message>
</context>
<context>
    <name>KySimCardPopup</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>移动网络</source>
        <translation>Rete mobile</translation>
    </message>
    <message>
        <source>移动网络需手动开启或关闭</source>
        <translation>La rete mobile va attivata o disattivata a mano</translation>
    </message>
</context>
<context>
    <name>KyUDiskTipButton</name>
    <message>
        <source>udisk</source>
        <translation>USB</translation>
    </message>
</context>
<context>
    <name>KyUpdateDialog</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>设备更新（更新过程中请不要断电）</source>
        <translation>Aggiornamento del dispositivo (non spegnere durante l'aggiornamento)</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>KyUpdateInfoDialog</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Risorse</translation>
    </message>
    <message>
        <source>MCU</source>
        <translation>MCU</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>检测到更新</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>更新进度</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>更新过程中请勿关机或断电</source>
        <translation>Non spegnere durante l'aggiornamento</translation>
    </message>
    <message>
        <source>如果弹窗未自动关闭点我</source>
        <translation>Se la finestra non si chiude da sola, tocca qui</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Aggiorna</translation>
    </message>
</context>
<context>
    <name>KyUpdateTipButton</name>
    <message>
        <source>检测到更新</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
</context>
<context>
    <name>KyWifiConnectDialog</name>
    <message>
        <source>Enter Wifi password</source>
        <translation>Inserisci la password Wi-Fi</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>password errata</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>connect</source>
        <translation>Connetti</translation>
    </message>
</context>
<context>
    <name>KyWifiItemDelegate</name>
    <message>
        <source>disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>authentication</source>
        <translation>Autenticazione</translation>
    </message>
</context>
<context>
    <name>KyWifiListView</name>
    <message>
        <source>Enable Wifi to find available Wifi networks nearby.</source>
        <translation>Attiva il Wi-Fi per trovare le reti vicine.</translation>
    </message>
    <message>
        <source>No available Wifi signal was found.</source>
        <translation>Nessuna rete Wi-Fi disponibile.</translation>
    </message>
</context>
<context>
    <name>KyZkTitleButtonWidget</name>
    <message>
        <source>Exit central control?</source>
        <translation>Uscire dal controllo centrale?</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Start updating</source>
        <translation>Avvio aggiornamento</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Download in corso</translation>
    </message>
    <message>
        <source>In check</source>
        <translation>Verifica in corso</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Aggiornamento in corso</translation>
    </message>
    <message>
        <source>Update failed, try again later</source>
        <translation>Aggiornamento non riuscito, riprova più tardi</translation>
    </message>
    <message>
        <source>Update has been cancelled</source>
        <translation>Aggiornamento annullato</translation>
    </message>
    <message>
        <source>Successful update about to reboot</source>
        <translation>Aggiornamento riuscito, riavvio imminente</translation>
    </message>
    <message>
        <source>at least 8 characters</source>
        <translation>almeno 8 caratteri</translation>
    </message>
    <message>
        <source>Are you sure you want to ignore this network?</source>
        <translation>Ignorare questa rete?</translation>
    </message>
    <message>
        <source>if you ignore this network and connect again, you need to fill in the wifi password.</source>
        <translation>Dopo averla ignorata, per riconnetterti servirà di nuovo la password.</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Confirm deletion of selected clips?</source>
        <translation>Eliminare gli elementi scelti?</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Conferma</translation>
    </message>
</context>
</TS>