<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>KyZKDeviceAddDialog</name>
    <message>
        <source>IP addresses cannot be null</source>
        <translation>IPアドレスを入力してください</translation>
    </message>
    <message>
        <source>The IP address is incorrect</source>
        <translation>IPアドレスが正しくありません</translation>
    </message>
    <message>
        <source>请输入设备ip地址</source>
        <translation>デバイスのIPアドレスを入力</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>デバイスを追加</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>KyZKDevicesListDelegate</name>
    <message>
        <source>Cancel Add</source>
        <translation>追加を取消</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Join Device</source>
        <translation>デバイスに入る</translation>
    </message>
    <message>
        <source>online</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>オフライン</translation>
    </message>
</context>
<context>
    <name>KyZKDevicesMainWidget</name>
    <message>
        <source>Return</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>KyZKDevicesModel</name>
    <message>
        <source>Serial number</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>教室</translation>
    </message>
    <message>
        <source>IP Addr</source>
        <translation>IPアドレス</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>SN</translation>
    </message>
    <message>
        <source>Device Model</source>
        <translation>機種</translation>
    </message>
    <message>
        <source>Version Number</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>operate</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>KyZKDevicesTableDelegate</name>
    <message>
        <source>Cancel Add</source>
        <translation>追加を取消</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>よく使う項目に追加</translation>
    </message>
    <message>
        <source>Join Device</source>
        <translation>入る</translation>
    </message>
</context>
<context>
    <name>KyZKToolButtonWidget</name>
    <message>
        <source>返回中控</source>
        <translation>コントロールに戻る</translation>
    </message>
    <message>
        <source>收起</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>KyZKUpdatePrompt</name>
    <message>
        <source>cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to switch to the new central control version?</source>
        <translation>新しいバージョンのコントロールに切り替えますか？</translation>
    </message>
    <message>
        <source>The recording version is too old, please upgrade.</source>
        <translation>録画装置のバージョンが古すぎます。アップグレードしてください。</translation>
    </message>
    <message>
        <source>Do you want to update to the new central control version via USB flash drive?</source>
        <translation>USBメモリから新しいバージョンに更新しますか？</translation>
    </message>
</context>
<context>
    <name>KyZizovEdurDevicesListWidget</name>
    <message>
        <source>Searching</source>
        <translation>検索中</translation>
    </message>
    <message>
        <source>Auto Search</source>
        <translation>自動検索</translation>
    </message>
    <message>
        <source>The device already exists</source>
        <translation>デバイスは既に存在します</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>教室录播中控</source>
        <translation>教室録画コントロール</translation>
    </message>
    <message>
        <source>教室 /IP /SN号</source>
        <translation>教室 /IP /SN</translation>
    </message>
    <message>
        <source>暂无设备</source>
        <translation>デバイスがありません</translation>
    </message>
    <message>
        <source>设备列表</source>
        <translation>デバイス一覧</translation>
    </message>
    <message>
        <source>已添加设备</source>
        <translation>追加済み</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>デバイスを追加</translation>
    </message>
    <message>
        <source>卡片</source>
        <translation>カード</translation>
    </message>
    <message>
        <source>列表</source>
        <translation>リスト</translation>
    </message>
</context>
</TS>