<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KyCourseAdd</name>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>The selected time period conflicts with other rooms. Do you want to continue creating it?</source>
        <translation>所选时间段与其他房间冲突，是否继续创建？</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>房间</translation>
    </message>
    <message>
        <source>Create Meeting</source>
        <translation>创建会议</translation>
    </message>
    <message>
        <source>Meeting Day</source>
        <translation>会议日期</translation>
    </message>
    <message>
        <source>Meeting Time</source>
        <translation>会议时间</translation>
    </message>
    <message>
        <source>Members auto stage</source>
        <translation>成员加入会议自动上台</translation>
    </message>
    <message>
        <source>Members auto mute</source>
        <translation>成员加入会议自动静音</translation>
    </message>
    <message>
        <source>Members auto authority</source>
        <translation>成员加入会议自动授权</translation>
    </message>
    <message>
        <source>Input meeting name</source>
        <translation>请输入会议名称</translation>
    </message>
    <message>
        <source>The selected time period conflicts with other meetings. Do you want to continue creating it?</source>
        <translation>所选时间段与其他会议冲突，是否继续创建？</translation>
    </message>
    <message>
        <source>Course name empty</source>
        <translation>课程名称不能为空</translation>
    </message>
    <message>
        <source>User name empty</source>
        <translation>主讲人不能为空</translation>
    </message>
    <message>
        <source>Password empty</source>
        <translation>密码不能为空</translation>
    </message>
    <message>
        <source>Password is limited to 4 digits</source>
        <translation>密码限制为4位</translation>
    </message>
    <message>
        <source>The start time cannot be earlier than the current time</source>
        <translation>开始时间不能早于当前时间</translation>
    </message>
    <message>
        <source>The end time cannot be earlier than the start time</source>
        <translation>结束时间不能早于开始时间</translation>
    </message>
    <message>
        <source>remote-Please check the network Settings</source>
        <translation>请检查网络设置</translation>
    </message>
    <message>
        <source>CreateTask</source>
        <translation>创建课程</translation>
    </message>
    <message>
        <source>TitleName</source>
        <translation>课程名称</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>主讲人</translation>
    </message>
    <message>
        <source>Start day</source>
        <translation>开始日期</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>上课时间</translation>
    </message>
    <message>
        <source>Input course name</source>
        <translation>请输入课程名称</translation>
    </message>
    <message>
        <source>Input user name</source>
        <translation>请输入主讲人</translation>
    </message>
    <message>
        <source>To</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Check type</source>
        <translation>访问方式</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公开</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>私密</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>成员加入课程自动上台</source>
        <translation>成员加入课程自动上台</translation>
    </message>
    <message>
        <source>成员加入课程自动静音</source>
        <translation>成员加入课程自动静音</translation>
    </message>
    <message>
        <source>成员加入课程自动授权</source>
        <translation>成员加入课程自动授权</translation>
    </message>
</context>
<context>
    <name>KyCourseCalendar</name>
    <message>
        <source>DurationText</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>PresenterNameText</source>
        <translation>主讲人</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>No content</source>
        <translation>暂无内容</translation>
    </message>
    <message>
        <source>Are you sure to delete the call history?</source>
        <translation>确定删除该记录吗？</translation>
    </message>
    <message>
        <source>The current account has been logged in to another device</source>
        <translation>当前账号已在其他设备登录</translation>
    </message>
    <message>
        <source>network error:</source>
        <translation>网络错误：</translation>
    </message>
    <message>
        <source>Meeting Over</source>
        <translation>会议已结束</translation>
    </message>
    <message>
        <source>Course over</source>
        <translation>课程已结束</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>没有权限</translation>
    </message>
    <message>
        <source>Get meeting detail failed.</source>
        <translation>获取会议详情失败</translation>
    </message>
    <message>
        <source>get lesson detail failed.</source>
        <translation>获取课程详情失败</translation>
    </message>
    <message>
        <source>Meeting id nonentity, please retry</source>
        <translation>会议号不存在，请重试</translation>
    </message>
    <message>
        <source>Room id nonentity, please retry</source>
        <translation>教室号不存在，请重试</translation>
    </message>
    <message>
        <source>Enter Meeting...</source>
        <translation>正在进入会议...</translation>
    </message>
    <message>
        <source>Enter room...</source>
        <translation>正在进入教室...</translation>
    </message>
    <message>
        <source>Join meeting timeout</source>
        <translation>加入会议超时</translation>
    </message>
    <message>
        <source>Join room timeout</source>
        <translation>进入教室超时</translation>
    </message>
</context>
<context>
    <name>KyCourseCalendarList</name>
    <message>
        <source>no content</source>
        <translation>暂无内容</translation>
    </message>
    <message>
        <source>Perpetual Meetings</source>
        <translation>永久会议</translation>
    </message>
    <message>
        <source>Permanent Courses</source>
        <translation>永久课堂</translation>
    </message>
    <message>
        <source>Course over</source>
        <translation>课程已结束</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>没有权限</translation>
    </message>
    <message>
        <source>Get meeting detail failed.</source>
        <translation>获取会议详情失败</translation>
    </message>
    <message>
        <source>get lesson detail failed.</source>
        <translation>获取课程详情失败</translation>
    </message>
    <message>
        <source>Confirm to delete the meeting?</source>
        <translation>确定删除该会议吗？</translation>
    </message>
    <message>
        <source>Confirm to delete the room?</source>
        <translation>确定删除该教室吗？</translation>
    </message>
    <message>
        <source>Confirm cancel subscribe?</source>
        <translation>确定取消预约吗？</translation>
    </message>
    <message>
        <source>Confirm cancellation?</source>
        <translation>确定取消报名吗？</translation>
    </message>
    <message>
        <source>remove failed!</source>
        <translation>删除失败！</translation>
    </message>
    <message>
        <source>remove success!</source>
        <translation>删除成功！</translation>
    </message>
    <message>
        <source>cancel apply success</source>
        <translation>已取消报名</translation>
    </message>
</context>
<context>
    <name>KyCourseCalendarListDelegate</name>
    <message>
        <source>Enter Meeting</source>
        <translation>进入会议</translation>
    </message>
    <message>
        <source>EnterRoom</source>
        <translation>进入教室</translation>
    </message>
    <message>
        <source>End</source>
        <translation>已结束</translation>
    </message>
    <message>
        <source>ReEnter</source>
        <translation>重新进入</translation>
    </message>
    <message>
        <source>Nostart</source>
        <translation>未开始</translation>
    </message>
    <message>
        <source>Meeting No.:</source>
        <translation>会议号：</translation>
    </message>
    <message>
        <source>RoomNumber:</source>
        <translation>教室号：</translation>
    </message>
    <message>
        <source>School:</source>
        <translation>学校：</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>时长：</translation>
    </message>
</context>
<context>
    <name>KyCourseEdit</name>
    <message>
        <source>Edit Course</source>
        <translation>编辑课程</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Failed to query room details, please try again</source>
        <translation>查询房间详情失败，请重试</translation>
    </message>
    <message>
        <source>Room name is empty</source>
        <translation>房间名称不能为空</translation>
    </message>
    <message>
        <source>Lecturer name is empty</source>
        <translation>主讲人不能为空</translation>
    </message>
    <message>
        <source>Room password limit 4 lenth</source>
        <translation>房间密码限制为4位</translation>
    </message>
    <message>
        <source>Please select begin time</source>
        <translation>请选择开始日期</translation>
    </message>
    <message>
        <source>Please select duration</source>
        <translation>请选择上课时间</translation>
    </message>
    <message>
        <source>The end time cannot be earlier than the start time</source>
        <translation>结束时间不能早于开始时间</translation>
    </message>
</context>
<context>
    <name>KyCourseJoin</name>
    <message>
        <source>Enter Meeting No.</source>
        <translation>输入会议号</translation>
    </message>
    <message>
        <source>Please Enter Meeting No.</source>
        <translation>请输入会议号</translation>
    </message>
    <message>
        <source>Meeting No.:</source>
        <translation>会议号：</translation>
    </message>
    <message>
        <source>No content</source>
        <translation>暂无内容</translation>
    </message>
    <message>
        <source>no content</source>
        <translation>暂无内容</translation>
    </message>
    <message>
        <source>Lecturer:</source>
        <translation>主讲人：</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>Classroom:</source>
        <translation>教室：</translation>
    </message>
    <message>
        <source>School:</source>
        <translation>学校：</translation>
    </message>
    <message>
        <source>EnterRoom:</source>
        <translation>进入房间</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>报名</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Overed</source>
        <translation>已结束</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重新进入</translation>
    </message>
    <message>
        <source>Apply Success</source>
        <translation>报名成功</translation>
    </message>
    <message>
        <source>JoinCourse</source>
        <translation>加入课程</translation>
    </message>
    <message>
        <source>Enter room number</source>
        <translation>输入房间号</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>/Result</source>
        <translation>/搜索结果</translation>
    </message>
    <message>
        <source>back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>RoomNumber:</source>
        <translation>房间号：</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>时长：</translation>
    </message>
    <message>
        <source>Apply join</source>
        <translation>申请加入</translation>
    </message>
</context>
<context>
    <name>KyCourseListDetail</name>
    <message>
        <source>enterRoom</source>
        <translation>进入房间</translation>
    </message>
    <message>
        <source>Meeting No.:</source>
        <translation>会议号：</translation>
    </message>
    <message>
        <source>Meeting Pwd:</source>
        <translation>会议密码：</translation>
    </message>
    <message>
        <source>Meeting Detail</source>
        <translation>会议详情</translation>
    </message>
    <message>
        <source>CourseDetail</source>
        <translation>课程详情</translation>
    </message>
    <message>
        <source>Lecturer</source>
        <translation>主讲</translation>
    </message>
    <message>
        <source>Listener</source>
        <translation>听讲</translation>
    </message>
    <message>
        <source>Enter Meeting</source>
        <translation>进入会议</translation>
    </message>
    <message>
        <source>EnterRoom</source>
        <translation>进入房间</translation>
    </message>
    <message>
        <source>NoStart</source>
        <translation>未开始</translation>
    </message>
    <message>
        <source>Over</source>
        <translation>已结束</translation>
    </message>
    <message>
        <source>ReEnter</source>
        <translation>重新进入</translation>
    </message>
    <message>
        <source>RoomDetail</source>
        <translation>房间详情</translation>
    </message>
    <message>
        <source>back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Lecturer:</source>
        <translation>主讲人：</translation>
    </message>
    <message>
        <source>RoomNum: </source>
        <translation>房间号：</translation>
    </message>
    <message>
        <source>StartTime: </source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>Duration: </source>
        <translation>时长：</translation>
    </message>
    <message>
        <source>Room password: </source>
        <translation>房间密码：</translation>
    </message>
    <message>
        <source>School:</source>
        <translation>学校：</translation>
    </message>
    <message>
        <source>Room number:</source>
        <translation>房间号：</translation>
    </message>
    <message>
        <source>Classroom:</source>
        <translation>教室：</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>CancelApply</source>
        <translation>取消报名</translation>
    </message>
</context>
<context>
    <name>KyCoursePassword</name>
    <message>
        <source>Room password</source>
        <translation>教室密码</translation>
    </message>
    <message>
        <source>Please enter the room password</source>
        <translation>请输入教室密码</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>密码错误</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>KyCoursePassword</source>
        <translation>课程密码</translation>
    </message>
    <message>
        <source>Please enter the correct room password number</source>
        <translation>请输入正确的4位教室密码</translation>
    </message>
</context>
<context>
    <name>KyCourseRollingUI</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
</context>
</TS>
