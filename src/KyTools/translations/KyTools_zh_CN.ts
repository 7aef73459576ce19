<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KyController</name>
    <message>
        <source>Failed to open the local file</source>
        <translation>打开本地文件失败</translation>
    </message>
    <message>
        <source>The internal connection is broken</source>
        <translation>内部连接已断开</translation>
    </message>
    <message>
        <source>Network not connected</source>
        <translation>网络未连接</translation>
    </message>
    <message>
        <source>Failed to obtain device information</source>
        <translation>获取设备信息失败</translation>
    </message>
    <message>
        <source>Main service error</source>
        <translation>主服务错误</translation>
    </message>
    <message>
        <source>Sub service error</source>
        <translation>子服务错误</translation>
    </message>
    <message>
        <source>Message service error</source>
        <translation>消息服务错误</translation>
    </message>
    <message>
        <source>get dev token failed</source>
        <translation>获取设备令牌失败</translation>
    </message>
    <message>
        <source>invalid live info</source>
        <translation>直播信息无效</translation>
    </message>
    <message>
        <source>start live stream automatically</source>
        <translation>自动开始直播</translation>
    </message>
    <message>
        <source>start recording automatically</source>
        <translation>自动开始录制</translation>
    </message>
    <message>
        <source>start uploading automatically</source>
        <translation>自动开始上传</translation>
    </message>
    <message>
        <source>live state changed. disconnect</source>
        <translation>直播状态变化：已断开</translation>
    </message>
    <message>
        <source>Connect to FTP succeed</source>
        <translation>连接FTP成功</translation>
    </message>
    <message>
        <source>Failed to obtain live streaming information</source>
        <translation>获取直播信息失败</translation>
    </message>
    <message>
        <source>The live delay failed</source>
        <translation>直播延时失败</translation>
    </message>
    <message>
        <source>Failed to initialize the live streaming status of the device</source>
        <translation>初始化设备直播状态失败</translation>
    </message>
    <message>
        <source>The multipart upload failed</source>
        <translation>分片上传失败</translation>
    </message>
    <message>
        <source>The multipart auto upload failed</source>
        <translation>分片自动上传失败</translation>
    </message>
    <message>
        <source>Merge upload file failed</source>
        <translation>合并上传文件失败</translation>
    </message>
    <message>
        <source>Report upload file failed</source>
        <translation>上报上传文件失败</translation>
    </message>
    <message>
        <source>Check if the file has failed</source>
        <translation>检查文件失败</translation>
    </message>
    <message>
        <source>Failed to Can Upload the file</source>
        <translation>检查文件能否上传失败</translation>
    </message>
    <message>
        <source>Check if the file has failed for auto</source>
        <translation>自动上传检查文件失败</translation>
    </message>
    <message>
        <source>Failed to Can Upload the file for auto</source>
        <translation>自动上传检查文件能否上传失败</translation>
    </message>
    <message>
        <source>Failed to release resources</source>
        <translation>释放资源失败</translation>
    </message>
    <message>
        <source>Check the release of resources</source>
        <translation>检查资源释放</translation>
    </message>
    <message>
        <source>Auto-uploading please do not turn it off</source>
        <translation>正在自动上传，请勿关机</translation>
    </message>
    <message>
        <source>currently in third-party push mode, lists are not available</source>
        <translation>当前为第三方推流模式，列表不可用</translation>
    </message>
    <message>
        <source>live state changed. connect</source>
        <translation>直播状态变化：已连接</translation>
    </message>
    <message>
        <source>Failed, The current equipment is bound to the classroom</source>
        <translation>失败，当前设备已绑定教室</translation>
    </message>
    <message>
        <source>Failed, The server has reached its maximum capacity</source>
        <translation>失败，服务器已达到最大容量</translation>
    </message>
    <message>
        <source>U disk was not found, unable to record to U disk</source>
        <translation>未找到U盘，无法录制到U盘</translation>
    </message>
    <message>
        <source>password error</source>
        <translation>密码错误</translation>
    </message>
    <message>
        <source>Account does not exist</source>
        <translation>账号不存在</translation>
    </message>
    <message>
        <source>recording is busy</source>
        <translation>录制繁忙</translation>
    </message>
    <message>
        <source>Harddisk space is severely insufficient</source>
        <translation>硬盘空间严重不足</translation>
    </message>
    <message>
        <source>No Harddisk found</source>
        <translation>未找到硬盘</translation>
    </message>
    <message>
        <source>USB disk space is severely insufficient</source>
        <translation>U盘空间严重不足</translation>
    </message>
    <message>
        <source>No USB disk found</source>
        <translation>未找到U盘</translation>
    </message>
    <message>
        <source>USB disk is lost</source>
        <translation>U盘已丢失</translation>
    </message>
    <message>
        <source>Harddisk is busy.May be formatting</source>
        <translation>硬盘繁忙，可能正在格式化</translation>
    </message>
    <message>
        <source>Harddisk is not ready</source>
        <translation>硬盘未就绪</translation>
    </message>
    <message>
        <source>Invalid video source</source>
        <translation>视频源无效</translation>
    </message>
    <message>
        <source>Create file or dir failed</source>
        <translation>创建文件或目录失败</translation>
    </message>
    <message>
        <source>channel error</source>
        <translation>通道错误</translation>
    </message>
    <message>
        <source>invalid URL</source>
        <translation>URL无效</translation>
    </message>
    <message>
        <source>Codec error</source>
        <translation>编解码错误</translation>
    </message>
    <message>
        <source>create stream failed</source>
        <translation>创建流失败</translation>
    </message>
    <message>
        <source>Live broadcast failed, third party push stream address is invalid, please check</source>
        <translation>直播失败，第三方推流地址无效，请检查</translation>
    </message>
    <message>
        <source>Wechat function is not enabled</source>
        <translation>微信功能未开启</translation>
    </message>
    <message>
        <source>Live state synchronization failed</source>
        <translation>直播状态同步失败</translation>
    </message>
    <message>
        <source>Cannot start live stream without finding live information</source>
        <translation>未找到直播信息，无法开始直播</translation>
    </message>
    <message>
        <source>It's on the air now</source>
        <translation>正在直播中</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>正在录制</translation>
    </message>
    <message>
        <source>invalid url</source>
        <translation>地址无效</translation>
    </message>
    <message>
        <source>Invalid streaming address</source>
        <translation>推流地址无效</translation>
    </message>
    <message>
        <source>Live streaming connection failed, retrying</source>
        <translation>直播连接失败，正在重试</translation>
    </message>
    <message>
        <source>Server interface exception</source>
        <translation>服务器接口异常</translation>
    </message>
    <message>
        <source>Automatically end the live stream</source>
        <translation>自动结束直播</translation>
    </message>
    <message>
        <source>Automatically end the recording</source>
        <translation>自动结束录制</translation>
    </message>
    <message>
        <source>No available streaming address for third-party streaming</source>
        <translation>第三方推流无可用推流地址</translation>
    </message>
    <message>
        <source>Live streaming research ignores third-party streaming</source>
        <translation>直播检索忽略第三方推流</translation>
    </message>
    <message>
        <source>No available live streaming information</source>
        <translation>无可用直播信息</translation>
    </message>
    <message>
        <source>The device is unbound, please bind</source>
        <translation>设备未绑定，请先绑定</translation>
    </message>
    <message>
        <source>The user already exists, but the school is not bound</source>
        <translation>用户已存在，但未绑定学校</translation>
    </message>
    <message>
        <source>NTP synchronization is busy</source>
        <translation>NTP同步繁忙</translation>
    </message>
    <message>
        <source>NTP server is not responding</source>
        <translation>NTP服务器无响应</translation>
    </message>
    <message>
        <source>NTP synchronization response error</source>
        <translation>NTP同步响应错误</translation>
    </message>
    <message>
        <source>RTC setup failed</source>
        <translation>RTC设置失败</translation>
    </message>
    <message>
        <source>System clock setup failed</source>
        <translation>系统时钟设置失败</translation>
    </message>
    <message>
        <source>Parameter error</source>
        <translation>参数错误</translation>
    </message>
    <message>
        <source>Time setting error</source>
        <translation>时间设置错误</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>network exception</source>
        <translation>网络异常</translation>
    </message>
    <message>
        <source>service exception</source>
        <translation>服务异常</translation>
    </message>
    <message>
        <source>No CD/DVD was not found</source>
        <translation>未找到光盘</translation>
    </message>
    <message>
        <source>Created successfully, please check the live broadcast list</source>
        <translation>创建成功，请查看直播列表</translation>
    </message>
    <message>
        <source>hostDevice</source>
        <translation>主机</translation>
    </message>
</context>
<context>
    <name>KyCoreHttp</name>
    <message>
        <source>custom content 1</source>
        <translation>自定义内容1</translation>
    </message>
    <message>
        <source>custom content 2</source>
        <translation>自定义内容2</translation>
    </message>
    <message>
        <source>custom content 3</source>
        <translation>自定义内容3</translation>
    </message>
    <message>
        <source>custom content 4</source>
        <translation>自定义内容4</translation>
    </message>
    <message>
        <source>custom content 5</source>
        <translation>自定义内容5</translation>
    </message>
    <message>
        <source>custom content 6</source>
        <translation>自定义内容6</translation>
    </message>
    <message>
        <source>custom content 7</source>
        <translation>自定义内容7</translation>
    </message>
    <message>
        <source>custom content 8</source>
        <translation>自定义内容8</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Platform live streaming failed. Please check your network. Retrying</source>
        <translation>平台直播推流失败，请检查网络，正在重试</translation>
    </message>
    <message>
        <source>Platform live streaming connected</source>
        <translation>平台直播推流已连接</translation>
    </message>
    <message>
        <source>Platform live streaming disconnected</source>
        <translation>平台直播推流已断开</translation>
    </message>
    <message>
        <source>$ Third-party streaming failed. Check address or network. Retrying</source>
        <translation>$ 第三方推流失败，请检查地址或网络，正在重试</translation>
    </message>
    <message>
        <source>$ Third-party live streaming connected</source>
        <translation>$ 第三方推流已连接</translation>
    </message>
    <message>
        <source>$ Third-party live streaming disconnected</source>
        <translation>$ 第三方推流已断开</translation>
    </message>
    <message>
        <source>network not found:</source>
        <translation>未找到网络：</translation>
    </message>
    <message>
        <source>connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>"wifi failed</source>
        <translation>"Wi-Fi失败</translation>
    </message>
</context>
</TS>