<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>KVTexts</name>
    <message>
        <source>Current IP Address</source>
        <translation>当前 IP 地址</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Cannot connect to the IP Gateway</source>
        <translation>无法连接到 IP 网关</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Subnet</source>
        <translation>子网</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC 地址</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>IP Configuration</source>
        <translation>IP 配置</translation>
    </message>
    <message>
        <source>Infra Red</source>
        <translation>红外</translation>
    </message>
    <message>
        <source>Relay Outputs</source>
        <translation>继电器输出</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>COM Ports</source>
        <translation>COM 端口</translation>
    </message>
    <message>
        <source>Get Version</source>
        <translation>获取版本</translation>
    </message>
    <message>
        <source>Get IP Configuration</source>
        <translation>获取 IP 配置</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP 地址：</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>子网掩码：</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>网关：</translation>
    </message>
    <message>
        <source>Set to DHCP</source>
        <translation>设为 DHCP</translation>
    </message>
    <message>
        <source>Set Static IP Address</source>
        <translation>设为静态 IP 地址</translation>
    </message>
    <message>
        <source>Last Command Sent:</source>
        <translation>最后发送的命令：</translation>
    </message>
    <message>
        <source>Last Command Received:</source>
        <translation>最后收到的回复：</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Infra-Red Commands</source>
        <translation>红外命令</translation>
    </message>
    <message>
        <source>Enter IR Command to Send: (multiple IR formats accepted)</source>
        <translation>输入要发送的红外命令（支持多种红外格式）：</translation>
    </message>
    <message>
        <source>Convert and Send IR Command</source>
        <translation>转换并发送红外命令</translation>
    </message>
    <message>
        <source>Batch Convert Commands</source>
        <translation>批量转换命令</translation>
    </message>
    <message>
        <source>Batch convert IR Commands from Korbit File:</source>
        <translation>从 Korbit 文件批量转换红外命令：</translation>
    </message>
    <message>
        <source>Convert and Save</source>
        <translation>转换并保存</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Relay Commands</source>
        <translation>继电器命令</translation>
    </message>
    <message>
        <source>Status Unknown</source>
        <translation>状态未知</translation>
    </message>
    <message>
        <source>Close Relay</source>
        <translation>闭合继电器</translation>
    </message>
    <message>
        <source>Request Relay Status</source>
        <translation>查询继电器状态</translation>
    </message>
    <message>
        <source>Open Relay</source>
        <translation>断开继电器</translation>
    </message>
    <message>
        <source>Input Feedback</source>
        <translation>输入反馈</translation>
    </message>
    <message>
        <source>Request Input Status</source>
        <translation>查询输入状态</translation>
    </message>
    <message>
        <source>Feedback Data Received</source>
        <translation>收到的反馈数据</translation>
    </message>
    <message>
        <source>RS232 Commands</source>
        <translation>RS232 命令</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Send Data:</source>
        <translation>发送数据：</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Get COM Port Parameters</source>
        <translation>获取 COM 端口参数</translation>
    </message>
    <message>
        <source>Received Data:</source>
        <translation>收到的数据：</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>HEX Bytes</source>
        <translation>十六进制字节</translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation>波特率：</translation>
    </message>
    <message>
        <source>Data Bits:</source>
        <translation>数据位：</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>校验位：</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>停止位：</translation>
    </message>
    <message>
        <source>Set COM Port Parameters</source>
        <translation>设置 COM 端口参数</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Record Session…</source>
        <translation>记录会话…</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止记录</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Commissioning Check…</source>
        <translation>调试检查…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>About Varnel-C Test Tool</source>
        <translation>关于 Varnel-C Test Tool</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>网络接口</translation>
    </message>
    <message>
        <source>Not on this computer's network (%1): connecting will fail until the gateway or this computer gets an address in the same subnet</source>
        <translation>不在本计算机的网络中（%1）：在网关或本计算机获得同一子网中的地址之前，连接将会失败</translation>
    </message>
    <message>
        <source>Not answering: no reply to the last %1 searches</source>
        <translation>无应答：最近 %1 次搜索均未收到回复</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>正在连接…</translation>
    </message>
    <message>
        <source>Could not connect to Varnel-C</source>
        <translation>无法连接到 Varnel-C</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>错误！</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>IR Port:</source>
        <translation>红外端口：</translation>
    </message>
    <message>
        <source>Relay:</source>
        <translation>继电器：</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>TCP 端口</translation>
    </message>
    <message>
        <source>Connection lamp: connected</source>
        <translation>连接指示灯：已连接</translation>
    </message>
    <message>
        <source>Connection lamp: connecting</source>
        <translation>连接指示灯：正在连接</translation>
    </message>
    <message>
        <source>Connection lamp: disconnected</source>
        <translation>连接指示灯：未连接</translation>
    </message>
    <message>
        <source>Connected to the gateway.</source>
        <translation>已连接到网关。</translation>
    </message>
    <message>
        <source>Connecting to the gateway…</source>
        <translation>正在连接到网关…</translation>
    </message>
    <message>
        <source>Not connected to a gateway.</source>
        <translation>未连接到网关。</translation>
    </message>
    <message>
        <source>Input %1: on</source>
        <translation>输入 %1：开</translation>
    </message>
    <message>
        <source>Input %1: off</source>
        <translation>输入 %1：关</translation>
    </message>
    <message>
        <source>Input %1: unknown</source>
        <translation>输入 %1：未知</translation>
    </message>
    <message>
        <source>Gateway input %1 is on.</source>
        <translation>网关输入 %1 为开。</translation>
    </message>
    <message>
        <source>Gateway input %1 is off.</source>
        <translation>网关输入 %1 为关。</translation>
    </message>
    <message>
        <source>The state of gateway input %1 is not known yet.</source>
        <translation>网关输入 %1 的状态尚未知。</translation>
    </message>
    <message>
        <source>Converting %1 …</source>
        <translation>正在转换 %1 …</translation>
    </message>
    <message>
        <source>Converting … %1%</source>
        <translation>正在转换 … %1%</translation>
    </message>
    <message>
        <source>Lines converted: %1. Lines that could not be converted: %2. Saved to %3</source>
        <translation>已转换的行：%1。无法转换的行：%2。已保存到 %3</translation>
    </message>
    <message>
        <source>No input or output file was given.</source>
        <translation>未指定输入或输出文件。</translation>
    </message>
    <message>
        <source>The output file must not be the input file: %1</source>
        <translation>输出文件不能是输入文件：%1</translation>
    </message>
    <message>
        <source>Cannot write the output file %1: %2</source>
        <translation>无法写入输出文件 %1：%2</translation>
    </message>
    <message>
        <source>Cannot empty the output file %1: %2</source>
        <translation>无法清空输出文件 %1：%2</translation>
    </message>
    <message>
        <source>Cannot read the input file %1.</source>
        <translation>无法读取输入文件 %1。</translation>
    </message>
    <message>
        <source>Writing the output file %1 failed: %2</source>
        <translation>写入输出文件 %1 失败：%2</translation>
    </message>
    <message>
        <source>The conversion was cancelled.</source>
        <translation>转换已取消。</translation>
    </message>
    <message>
        <source>Reading stopped at line %1, which is not UTF-8 text. Lines converted: %2. Lines that could not be converted: %3. The lines before it are saved to %4</source>
        <translation>读取在第 %1 行停止，该行不是 UTF-8 文本。已转换的行：%2。无法转换的行：%3。此前的行已保存到 %4</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>IP configuration</source>
        <translation>IP 配置</translation>
    </message>
    <message>
        <source>Discovery identity</source>
        <translation>搜索所得身份</translation>
    </message>
    <message>
        <source>COM %1 parameters</source>
        <translation>COM %1 参数</translation>
    </message>
    <message>
        <source>COM %1 setting</source>
        <translation>COM %1 设置</translation>
    </message>
    <message>
        <source>COM %1 loopback</source>
        <translation>COM %1 回环</translation>
    </message>
    <message>
        <source>Relay %1</source>
        <translation>继电器 %1</translation>
    </message>
    <message>
        <source>IR port %1</source>
        <translation>红外端口 %1</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>通过</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Not verifiable</source>
        <translation>无法验证</translation>
    </message>
    <message>
        <source>Not run</source>
        <translation>未运行</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>未完成</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>正在运行…</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Address %1, mask %2, gateway %3</source>
        <translation>地址 %1，掩码 %2，网关 %3</translation>
    </message>
    <message>
        <source>No valid address, mask and gateway in the answer</source>
        <translation>应答中没有有效的地址、掩码和网关</translation>
    </message>
    <message>
        <source>MAC address %1, product ID %2</source>
        <translation>MAC 地址 %1，产品 ID %2</translation>
    </message>
    <message>
        <source>Not found by discovery</source>
        <translation>搜索未找到</translation>
    </message>
    <message>
        <source>Discovery was turned off</source>
        <translation>搜索已关闭</translation>
    </message>
    <message>
        <source>Inputs 1 to 16: %1</source>
        <translation>输入 1 至 16：%1</translation>
    </message>
    <message>
        <source>%1 baud, %2 data bits, parity %3, stop bits %4</source>
        <translation>%1 波特，%2 数据位，校验 %3，停止位 %4</translation>
    </message>
    <message>
        <source>Set to %1 and read back</source>
        <translation>已设置为 %1 并回读</translation>
    </message>
    <message>
        <source>Reads %1 after being set to %2</source>
        <translation>设置为 %2 后读出 %1</translation>
    </message>
    <message>
        <source>Nothing came back within %1 s; is the loopback plug fitted?</source>
        <translation>%1 秒内没有任何返回；是否已插上回环插头？</translation>
    </message>
    <message>
        <source>Byte %1 came back as %2 at position %3</source>
        <translation>字节 %1 在位置 %3 返回为 %2</translation>
    </message>
    <message>
        <source>%1 bytes came back that were never sent</source>
        <translation>返回了 %1 个从未发送的字节</translation>
    </message>
    <message>
        <source>The COM %1 channel could not be opened: %2</source>
        <translation>无法打开 COM %1 通道：%2</translation>
    </message>
    <message>
        <source>The COM %1 channel did not open within %2 s</source>
        <translation>COM %1 通道在 %2 秒内未打开</translation>
    </message>
    <message>
        <source>Closed and opened as asked</source>
        <translation>已按要求闭合并断开</translation>
    </message>
    <message>
        <source>Read %1 after closing</source>
        <translation>闭合后读出 %1</translation>
    </message>
    <message>
        <source>Read %1 after opening</source>
        <translation>断开后读出 %1</translation>
    </message>
    <message>
        <source>No status for relay %1 in the answer</source>
        <translation>应答中没有继电器 %1 的状态</translation>
    </message>
    <message>
        <source>Left %1, as found</source>
        <translation>保持 %1，与原状态相同</translation>
    </message>
    <message>
        <source>Could not be returned to %1</source>
        <translation>无法恢复为 %1</translation>
    </message>
    <message>
        <source>Sent, not verifiable</source>
        <translation>已发送，无法验证</translation>
    </message>
    <message>
        <source>The gateway answered with an error: %1</source>
        <translation>网关返回错误：%1</translation>
    </message>
    <message>
        <source>Unexpected answer: %1</source>
        <translation>意外的应答：%1</translation>
    </message>
    <message>
        <source>No answer within %1 s</source>
        <translation>%1 秒内无应答</translation>
    </message>
    <message>
        <source>No answer of the expected form within %1 s</source>
        <translation>%1 秒内没有预期格式的应答</translation>
    </message>
    <message>
        <source>The gateway stopped answering</source>
        <translation>网关停止应答</translation>
    </message>
    <message>
        <source>The connection to the gateway closed</source>
        <translation>与网关的连接已关闭</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Commissioning Report</source>
        <translation>调试报告</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Overall result: %1</source>
        <translation>总体结果：%1</translation>
    </message>
    <message>
        <source>%1 passed, %2 failed, %3 skipped, %4 not verifiable, %5 not run</source>
        <translation>%1 项通过，%2 项失败，%3 项跳过，%4 项无法验证，%5 项未运行</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>产品 ID</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>安装人员</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>现场</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>检查项</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Replies</source>
        <translation>应答</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>用时</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>Made with the Varnel-C Test Tool</source>
        <translation>由 Varnel-C Test Tool 生成</translation>
    </message>
    <message>
        <source>Commissioning Check</source>
        <translation>调试检查</translation>
    </message>
    <message>
        <source>Optional checks</source>
        <translation>可选检查</translation>
    </message>
    <message>
        <source>These move relays and send on the gateway's ports.</source>
        <translation>这些检查会切换继电器并通过网关端口发送数据。</translation>
    </message>
    <message>
        <source>Relays to close and open</source>
        <translation>要闭合和断开的继电器</translation>
    </message>
    <message>
        <source>COM ports with a loopback plug</source>
        <translation>插有回环插头的 COM 端口</translation>
    </message>
    <message>
        <source>COM ports to set</source>
        <translation>要设置的 COM 端口</translation>
    </message>
    <message>
        <source>Set them to</source>
        <translation>设置为</translation>
    </message>
    <message>
        <source>IR ports to send a code on</source>
        <translation>发送红外码的红外端口</translation>
    </message>
    <message>
        <source>IR code</source>
        <translation>红外码</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Save Report…</source>
        <translation>保存报告…</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>结果列表</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Checking: %1</source>
        <translation>正在检查：%1</translation>
    </message>
    <message>
        <source>Cancelling: a relay is being put back as it was found…</source>
        <translation>正在取消：正在将继电器恢复为原状态…</translation>
    </message>
    <message>
        <source>The IR code cannot be converted</source>
        <translation>无法转换该红外码</translation>
    </message>
    <message>
        <source>Report saved to %1</source>
        <translation>报告已保存到 %1</translation>
    </message>
    <message>
        <source>The report could not be saved: %1</source>
        <translation>无法保存报告：%1</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF 文档</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>网页</translation>
    </message>
    <message>
        <source>JSON data</source>
        <translation>JSON 数据</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>Recording to %1</source>
        <translation>正在记录到 %1</translation>
    </message>
    <message>
        <source>Recording saved to %1</source>
        <translation>记录已保存到 %1</translation>
    </message>
    <message>
        <source>Could not record to %1 (%2)</source>
        <translation>无法记录到 %1（%2）</translation>
    </message>
    <message>
        <source>Recording stopped: could not write %1 (%2)</source>
        <translation>记录已停止：无法写入 %1（%2）</translation>
    </message>
    <message>
        <source>Session recording</source>
        <translation>会话记录</translation>
    </message>
    <message>
        <source>A test tool for the Varnel-C network gateway.</source>
        <translation>Varnel-C 网络网关的测试工具。</translation>
    </message>
    <message>
        <source>Uses Qt %1</source>
        <translation>使用 Qt %1</translation>
    </message>
    <message>
        <source>Released under the MIT License.</source>
        <translation>依据 MIT 许可证发布。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>查找…</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>查找：</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>无匹配项</translation>
    </message>
    <message>
        <source>%1 older lines were dropped to keep at most %2 lines.</source>
        <translation>已丢弃 %1 行较早的内容，最多保留 %2 行。</translation>
    </message>
    <message>
        <source>Connection to Varnel-C lost</source>
        <translation>与 Varnel-C 的连接已断开</translation>
    </message>
    <message>
        <source>Share as local port</source>
        <translation>共享为本地串口</translation>
    </message>
    <message>
        <source>Share COM %1 as a local port</source>
        <translation>将 COM %1 共享为本地串口</translation>
    </message>
    <message>
        <source>Local name of COM %1</source>
        <translation>COM %1 的本地名称</translation>
    </message>
    <message>
        <source>Copy the local name of COM %1</source>
        <translation>复制 COM %1 的本地名称</translation>
    </message>
    <message>
        <source>State of the local port</source>
        <translation>本地串口状态</translation>
    </message>
    <message>
        <source>Not reachable</source>
        <translation>无法访问</translation>
    </message>
    <message>
        <source>In use by a program</source>
        <translation>正被程序使用</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>%1 bytes sent, %2 bytes received</source>
        <translation>已发送 %1 字节，已接收 %2 字节</translation>
    </message>
    <message>
        <source>Line set to %1</source>
        <translation>线路设置为 %1</translation>
    </message>
    <message>
        <source>%1 is not offered by the gateway; not sent</source>
        <translation>网关不支持 %1；未发送</translation>
    </message>
    <message>
        <source>Connect to a gateway first</source>
        <translation>请先连接网关</translation>
    </message>
    <message>
        <source>All %1 byte values came back intact</source>
        <translation>全部 %1 个字节值完好返回</translation>
    </message>
    <message>
        <source>The port carries %1 data bits, so only the values up to %2 were sent</source>
        <translation>该端口传输 %1 个数据位，因此只发送了不超过 %2 的值</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes came back within %3 s</source>
        <translation>%3 秒内仅返回了 %2 个字节中的 %1 个</translation>
    </message>
    <message>
        <source>Gateways with different MAC addresses answer at %1: %2</source>
        <translation>在 %1 上应答的网关 MAC 地址不同：%2</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>未开始</translation>
    </message>
    <message>
        <source>Run on %1 over a connection that has ended</source>
        <translation>在 %1 上运行，所用连接已结束</translation>
    </message>
    <message>
        <source>Run on %1 (MAC address %2) over a connection that has ended</source>
        <translation>在 %1（MAC 地址 %2）上运行，所用连接已结束</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC 地址</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>默认网关</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>Sign-off</source>
        <translation>签字确认</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>客户</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>签名</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>The IP address is not valid. Enter four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>IP 地址无效。请输入以点分隔的四个 0 到 255 之间的数字，例如 192.168.1.20。</translation>
    </message>
    <message>
        <source>The subnet mask is not valid. Enter four numbers whose bits are ones from the left, then zeros, for example 255.255.255.0.</source>
        <translation>子网掩码无效。请输入四个数字，其二进制位从左起为 1、其后为 0，例如 255.255.255.0。</translation>
    </message>
    <message>
        <source>The gateway address is not valid. Enter four numbers from 0 to 255 separated by dots, for example 192.168.1.1.</source>
        <translation>网关地址无效。请输入以点分隔的四个 0 到 255 之间的数字，例如 192.168.1.1。</translation>
    </message>
    <message>
        <source>The gateway will take its address from a DHCP server.</source>
        <translation>网关将从 DHCP 服务器获取地址。</translation>
    </message>
    <message>
        <source>The gateway will use the static address %1 (subnet mask %2, gateway %3).</source>
        <translation>网关将使用静态地址 %1（子网掩码 %2，网关 %3）。</translation>
    </message>
    <message>
        <source>Change the gateway's addressing?</source>
        <translation>更改网关的地址设置？</translation>
    </message>
    <message>
        <source>Apply sends %1. The connection to the gateway may be lost; to connect again you may need its new address.</source>
        <translation>“应用”将发送 %1。与网关的连接可能会断开；重新连接时可能需要使用其新地址。</translation>
    </message>
    <message>
        <source>Recording stopped: %1 was deleted or moved while recording</source>
        <translation>记录已停止：%1 在记录期间被删除或移动</translation>
    </message>
    <message>
        <source>Recording stopped: %1 took no data for %2 s; the session goes on</source>
        <translation>记录已停止：%1 在 %2 秒内未接受任何数据；会话继续进行</translation>
    </message>
    <message>
        <source>Input %1: on (filled green lamp with its number)</source>
        <translation>输入 %1：开（带编号的实心绿灯）</translation>
    </message>
    <message>
        <source>Input %1: off (hollow red ring)</source>
        <translation>输入 %1：关（空心红环）</translation>
    </message>
    <message>
        <source>Input %1: not known yet (grey lamp)</source>
        <translation>输入 %1：尚未知（灰灯）</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>导入…</translation>
    </message>
    <message>
        <source>Import IR Codes</source>
        <translation>导入红外代码</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>文件：</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>选择文件…</translation>
    </message>
    <message>
        <source>Filter by name:</source>
        <translation>按名称筛选：</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>适应宽度</translation>
    </message>
    <message>
        <source>Convert All…</source>
        <translation>全部转换…</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>Flipper .ir, LIRC lircd.conf, learned-IR or Pronto list</source>
        <translation>Flipper .ir、LIRC lircd.conf、学习的红外代码或 Pronto 列表</translation>
    </message>
    <message>
        <source>Part of a signal's name</source>
        <translation>信号名称的一部分</translation>
    </message>
    <message>
        <source>IR signals</source>
        <translation>红外信号</translation>
    </message>
    <message>
        <source>Signal picture</source>
        <translation>信号图</translation>
    </message>
    <message>
        <source>Import status</source>
        <translation>导入状态</translation>
    </message>
    <message>
        <source>IR library files (*.ir *.conf *.lircd *.txt)</source>
        <translation>红外库文件 (*.ir *.conf *.lircd *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Signals: %1. Signals that cannot be used: %2.</source>
        <translation>信号：%1。无法使用的信号：%2。</translation>
    </message>
    <message>
        <source>Signals: %1.</source>
        <translation>信号：%1。</translation>
    </message>
    <message>
        <source>%1: %2 pairs, %3 ms</source>
        <translation>%1：%2 对，%3 毫秒</translation>
    </message>
    <message>
        <source>Marks and spaces of %1 on a time axis; + and − zoom</source>
        <translation>%1 的脉冲与间隔时间轴；按 + 和 − 缩放</translation>
    </message>
    <message>
        <source>%1 is the file being imported; choose another file to save to.</source>
        <translation>%1 是正在导入的文件；请选择另一个文件保存。</translation>
    </message>
    <message>
        <source>Lines written: %1. Signals left out: %2. Saved to %3</source>
        <translation>已写入行数：%1。跳过的信号：%2。已保存到 %3</translation>
    </message>
    <message>
        <source>raw</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 毫秒</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>载波</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>对数</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>the signal has no marks or spaces</source>
        <translation>信号没有脉冲或间隔</translation>
    </message>
    <message>
        <source>the signal has no carrier frequency</source>
        <translation>信号没有载波频率</translation>
    </message>
    <message>
        <source>the carrier frequency of %1 Hz cannot be written in Pronto raw</source>
        <translation>%1 Hz 的载波频率无法用 Pronto 原始码表示</translation>
    </message>
    <message>
        <source>the signal has more than 65535 mark and space pairs</source>
        <translation>信号的脉冲间隔对超过 65535 个</translation>
    </message>
    <message>
        <source>the protocol '%1' is not one this tool can encode</source>
        <translation>本工具无法编码协议“%1”</translation>
    </message>
    <message>
        <source>the address 0x%1 does not fit the %2 bits of %3's address</source>
        <translation>地址 0x%1 超出 %3 地址的 %2 位</translation>
    </message>
    <message>
        <source>the command 0x%1 does not fit the %2 bits of %3's command</source>
        <translation>命令 0x%1 超出 %3 命令的 %2 位</translation>
    </message>
    <message>
        <source>the entry has no type</source>
        <translation>该条目没有类型</translation>
    </message>
    <message>
        <source>the entry has no %1</source>
        <translation>该条目缺少 %1</translation>
    </message>
    <message>
        <source>'%1' is not a carrier frequency in Hz</source>
        <translation>“%1”不是以 Hz 为单位的载波频率</translation>
    </message>
    <message>
        <source>'%1' is not a value in little-endian hexadecimal bytes</source>
        <translation>“%1”不是小端十六进制字节值</translation>
    </message>
    <message>
        <source>the type '%1' is neither raw nor parsed</source>
        <translation>类型“%1”既不是 raw 也不是 parsed</translation>
    </message>
    <message>
        <source>'%1' is not a duration in microseconds</source>
        <translation>“%1”不是以微秒为单位的时长</translation>
    </message>
    <message>
        <source>the line is not UTF-8 text</source>
        <translation>该行不是 UTF-8 文本</translation>
    </message>
    <message>
        <source>'%1' is not a field of the form 'key: value'</source>
        <translation>“%1”不是“键: 值”形式的字段</translation>
    </message>
    <message>
        <source>'%1' is not a number</source>
        <translation>“%1”不是数字</translation>
    </message>
    <message>
        <source>the remote '%1' uses the LIRC encoding %2; only space-encoded remotes and raw codes are read</source>
        <translation>遥控器“%1”使用 LIRC 编码 %2；只读取间隔编码的遥控器和原始代码</translation>
    </message>
    <message>
        <source>the remote '%1' has no codes</source>
        <translation>遥控器“%1”没有代码</translation>
    </message>
    <message>
        <source>the remote '%1' has no carrier frequency</source>
        <translation>遥控器“%1”没有载波频率</translation>
    </message>
    <message>
        <source>the remote '%1' gives no one and zero timings</source>
        <translation>遥控器“%1”没有给出 1 和 0 的时序</translation>
    </message>
    <message>
        <source>the remote '%1' has more than 64 bits in one part</source>
        <translation>遥控器“%1”的某一部分超过 64 位</translation>
    </message>
    <message>
        <source>the code '%1' is longer than this tool can send</source>
        <translation>代码“%1”超出本工具可发送的长度</translation>
    </message>
    <message>
        <source>durations before the first 'name' line</source>
        <translation>第一行“name”之前有时长</translation>
    </message>
    <message>
        <source>the Global Caché code cannot be converted</source>
        <translation>无法转换该 Global Caché 代码</translation>
    </message>
    <message>
        <source>the code is not a Pronto raw code the conversion accepts</source>
        <translation>该代码不是转换可接受的 Pronto 原始码</translation>
    </message>
    <message>
        <source>the Flipper file type '%1' holds no IR signals</source>
        <translation>Flipper 文件类型“%1”不含红外信号</translation>
    </message>
    <message>
        <source>the Flipper IR file version %1 is not supported (version 1 is)</source>
        <translation>不支持 Flipper 红外文件版本 %1（支持版本 1）</translation>
    </message>
    <message>
        <source>the file is not a Flipper .ir file, a LIRC lircd.conf file, a learned-IR file or a list of named Pronto codes</source>
        <translation>该文件不是 Flipper .ir 文件、LIRC lircd.conf 文件、学习的红外文件或命名的 Pronto 代码列表</translation>
    </message>
    <message>
        <source>the file holds no IR signals</source>
        <translation>该文件不含红外信号</translation>
    </message>
    <message>
        <source>cannot read %1: it is a folder</source>
        <translation>无法读取 %1：它是文件夹</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>cannot read %1: it is larger than %2 MB</source>
        <translation>无法读取 %1：超过 %2 MB</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>The gateway closed the connection: it may have restarted or been switched off.</source>
        <translation>网关关闭了连接：它可能已重启或被关闭。</translation>
    </message>
    <message>
        <source>The gateway stopped answering for a while: the network or the gateway may be down.</source>
        <translation>网关有一段时间没有应答：网络或网关可能已中断。</translation>
    </message>
    <message>
        <source>The connection broke: %1</source>
        <translation>连接中断：%1</translation>
    </message>
    <message>
        <source>Press Reconnect to connect to %1 again.</source>
        <translation>按“重新连接”可再次连接到 %1。</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>重新连接</translation>
    </message>
    <message>
        <source>Command Library</source>
        <translation>命令库</translation>
    </message>
    <message>
        <source>Filter names, notes and texts</source>
        <translation>筛选名称、备注和文本</translation>
    </message>
    <message>
        <source>Filter the library</source>
        <translation>筛选命令库</translation>
    </message>
    <message>
        <source>Library entries</source>
        <translation>命令库条目</translation>
    </message>
    <message>
        <source>Run Group…</source>
        <translation>运行分组…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>编辑…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>新建分组</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Library status</source>
        <translation>命令库状态</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1（副本）</translation>
    </message>
    <message>
        <source>Sends</source>
        <translation>发送内容</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>上次结果</translation>
    </message>
    <message>
        <source>Control: %1</source>
        <translation>控制：%1</translation>
    </message>
    <message>
        <source>IR port %1: %2</source>
        <translation>红外端口 %1：%2</translation>
    </message>
    <message>
        <source>COM%1: %2</source>
        <translation>COM%1：%2</translation>
    </message>
    <message>
        <source>Open relay %1</source>
        <translation>断开继电器 %1</translation>
    </message>
    <message>
        <source>Close relay %1</source>
        <translation>闭合继电器 %1</translation>
    </message>
    <message>
        <source>Status of relay %1</source>
        <translation>继电器 %1 状态</translation>
    </message>
    <message>
        <source>Expects "%1" within %2 ms</source>
        <translation>期望在 %2 毫秒内收到“%1”</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>已接收：%1</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>matched</source>
        <translation>匹配</translation>
    </message>
    <message>
        <source>no match</source>
        <translation>不匹配</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>无应答</translation>
    </message>
    <message>
        <source>not sent</source>
        <translation>未发送</translation>
    </message>
    <message>
        <source>Library Entry</source>
        <translation>命令库条目</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>编辑分组</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>备注：</translation>
    </message>
    <message>
        <source>Sends:</source>
        <translation>发送内容：</translation>
    </message>
    <message>
        <source>Control command</source>
        <translation>控制命令</translation>
    </message>
    <message>
        <source>Serial data</source>
        <translation>串口数据</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>继电器</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>命令：</translation>
    </message>
    <message>
        <source>IR code:</source>
        <translation>红外代码：</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>数据：</translation>
    </message>
    <message>
        <source>IR port:</source>
        <translation>红外端口：</translation>
    </message>
    <message>
        <source>COM port:</source>
        <translation>COM 端口：</translation>
    </message>
    <message>
        <source>Set COM parameters first</source>
        <translation>先设置 COM 参数</translation>
    </message>
    <message>
        <source>Expect an answer containing:</source>
        <translation>期望应答包含：</translation>
    </message>
    <message>
        <source>within (ms):</source>
        <translation>时限（毫秒）：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>What the entry sends</source>
        <translation>条目发送的内容</translation>
    </message>
    <message>
        <source>Text to send</source>
        <translation>要发送的文本</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Relay action</source>
        <translation>继电器动作</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>数据位</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>校验</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>停止位</translation>
    </message>
    <message>
        <source>Expected answer</source>
        <translation>期望应答</translation>
    </message>
    <message>
        <source>Time limit in milliseconds</source>
        <translation>时限（毫秒）</translation>
    </message>
    <message>
        <source>The entry needs a name.</source>
        <translation>条目需要名称。</translation>
    </message>
    <message>
        <source>The expected answer is empty.</source>
        <translation>期望应答为空。</translation>
    </message>
    <message>
        <source>The command is empty.</source>
        <translation>命令为空。</translation>
    </message>
    <message>
        <source>The IR code cannot be converted.</source>
        <translation>无法转换该红外代码。</translation>
    </message>
    <message>
        <source>The serial data is empty.</source>
        <translation>串口数据为空。</translation>
    </message>
    <message>
        <source>The COM port is not open.</source>
        <translation>COM 端口未打开。</translation>
    </message>
    <message>
        <source>Run Group</source>
        <translation>运行分组</translation>
    </message>
    <message>
        <source>Group: %1 (%2 entries)</source>
        <translation>分组：%1（%2 个条目）</translation>
    </message>
    <message>
        <source>Delay after each entry (ms):</source>
        <translation>每个条目后的延时（毫秒）：</translation>
    </message>
    <message>
        <source>Stop at the first "no match"</source>
        <translation>在第一个“不匹配”处停止</translation>
    </message>
    <message>
        <source>Copy Summary</source>
        <translation>复制摘要</translation>
    </message>
    <message>
        <source>Delay after each entry in milliseconds</source>
        <translation>每个条目后的延时（毫秒）</translation>
    </message>
    <message>
        <source>Done: %1 of %2 entries sent as expected.</source>
        <translation>完成：%2 个条目中有 %1 个按预期发送。</translation>
    </message>
    <message>
        <source>Cancelled after %3 of %2 entries; %1 as expected.</source>
        <translation>在 %2 个条目中的第 %3 个后取消；%1 个符合预期。</translation>
    </message>
    <message>
        <source>Stopped at the first "no match" after %3 of %2 entries; %1 as expected.</source>
        <translation>在 %2 个条目中的第 %3 个处遇到第一个“不匹配”而停止；%1 个符合预期。</translation>
    </message>
    <message>
        <source>Stopped: not connected to a gateway.</source>
        <translation>已停止：未连接到网关。</translation>
    </message>
    <message>
        <source>Open Library…</source>
        <translation>打开命令库…</translation>
    </message>
    <message>
        <source>Save Library As…</source>
        <translation>命令库另存为…</translation>
    </message>
    <message>
        <source>Recent Libraries</source>
        <translation>最近的命令库</translation>
    </message>
    <message>
        <source>Import Library from CSV…</source>
        <translation>从 CSV 导入命令库…</translation>
    </message>
    <message>
        <source>Export Library to CSV…</source>
        <translation>将命令库导出为 CSV…</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Save to Library…</source>
        <translation>保存到命令库…</translation>
    </message>
    <message>
        <source>Keep this as an entry of the command library (Ctrl+S in its field)</source>
        <translation>将其保存为命令库条目（在其字段中按 Ctrl+S）</translation>
    </message>
    <message>
        <source>Save the IR code to the library</source>
        <translation>将红外代码保存到命令库</translation>
    </message>
    <message>
        <source>Save the serial data to the library</source>
        <translation>将串口数据保存到命令库</translation>
    </message>
    <message>
        <source>Save the relay action to the library</source>
        <translation>将继电器动作保存到命令库</translation>
    </message>
    <message>
        <source>Save the last command sent to the library</source>
        <translation>将最后发送的命令保存到命令库</translation>
    </message>
    <message>
        <source>Command library (*.json)</source>
        <translation>命令库 (*.json)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV 表格 (*.csv)</translation>
    </message>
    <message>
        <source>%1 is not valid JSON: %2 at line %3, column %4</source>
        <translation>%1 不是有效的 JSON：第 %3 行第 %4 列处 %2</translation>
    </message>
    <message>
        <source>%1 is not a command library: %2</source>
        <translation>%1 不是命令库：%2</translation>
    </message>
    <message>
        <source>expected an object</source>
        <translation>应为对象</translation>
    </message>
    <message>
        <source>it has no "version" field</source>
        <translation>缺少“version”字段</translation>
    </message>
    <message>
        <source>its "version" is not of the form "1.0"</source>
        <translation>“version”的格式不是“1.0”</translation>
    </message>
    <message>
        <source>its "format" is another one</source>
        <translation>“format”是其他格式</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of the tester (library format %2; this version reads %3.x). Update the tester to open it.</source>
        <translation>%1 由更新版本的测试工具写入（命令库格式 %2；此版本可读取 %3.x）。请更新测试工具后再打开。</translation>
    </message>
    <message>
        <source>%1 is damaged at %2: %3</source>
        <translation>%1 在 %2 处损坏：%3</translation>
    </message>
    <message>
        <source>the field is missing</source>
        <translation>缺少该字段</translation>
    </message>
    <message>
        <source>expected a text</source>
        <translation>应为文本</translation>
    </message>
    <message>
        <source>expected a whole number</source>
        <translation>应为整数</translation>
    </message>
    <message>
        <source>the number is out of range</source>
        <translation>数字超出范围</translation>
    </message>
    <message>
        <source>unknown action kind</source>
        <translation>未知的动作类型</translation>
    </message>
    <message>
        <source>unknown relay operation</source>
        <translation>未知的继电器动作</translation>
    </message>
    <message>
        <source>not four serial values the gateway knows</source>
        <translation>不是网关支持的四个串口参数</translation>
    </message>
    <message>
        <source>the expected answer is empty</source>
        <translation>期望应答为空</translation>
    </message>
    <message>
        <source>an item needs either "items" (a group) or "action" (an entry)</source>
        <translation>每项需要“items”（分组）或“action”（条目）之一</translation>
    </message>
    <message>
        <source>a group has no expected answer</source>
        <translation>分组没有期望应答</translation>
    </message>
    <message>
        <source>expected a list</source>
        <translation>应为列表</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>无法保存 %1：%2</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 不是 UTF-8 文本</translation>
    </message>
    <message>
        <source>%1, line %2: %3 ('%4')</source>
        <translation>%1，第 %2 行：%3（“%4”）</translation>
    </message>
    <message>
        <source>a quote is not closed or stands inside a cell</source>
        <translation>引号未闭合或出现在单元格中间</translation>
    </message>
    <message>
        <source>%1 has no header row</source>
        <translation>%1 没有标题行</translation>
    </message>
    <message>
        <source>%1 has no column '%2' (the header must name group,name,kind,port,text,expect)</source>
        <translation>%1 没有“%2”列（标题行必须包含 group,name,kind,port,text,expect）</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>名称为空</translation>
    </message>
    <message>
        <source>not a relay number</source>
        <translation>不是继电器编号</translation>
    </message>
    <message>
        <source>not a port number</source>
        <translation>不是端口号</translation>
    </message>
    <message>
        <source>not a time limit in milliseconds</source>
        <translation>不是以毫秒为单位的时限</translation>
    </message>
    <message>
        <source>Recent gateways</source>
        <translation>最近的网关</translation>
    </message>
    <message>
        <source>Press the Down arrow key to list recent gateways.</source>
        <translation>按向下箭头键列出最近的网关。</translation>
    </message>
</context>
</TS>
