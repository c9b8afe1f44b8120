<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CompareDialog</name>
    <message>
        <source>设为参考</source>
        <translation>Set as Reference</translation>
    </message>
    <message>
        <source>在表格视图中把此文件的值列为参考值</source>
        <translation>List this file&apos;s values as the reference in the table view</translation>
    </message>
    <message>
        <source>比较: </source>
        <translation>Compare: </translation>
    </message>
    <message>
        <source>本项目: %1
比较文件: %2</source>
        <translation>This project: %1
Compared file: %2</translation>
    </message>
    <message>
        <source>比较了 %1 个参数, %2 个值不同</source>
        <translation>%1 parameters compared, %2 values differ</translation>
    </message>
    <message>
        <source>, %1 个无法比较</source>
        <translation>, %1 not comparable</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>变量@地址</source>
        <translation>Variable@Address</translation>
    </message>
    <message>
        <source>本项目 (%1)</source>
        <translation>This Project (%1)</translation>
    </message>
    <message>
        <source>比较文件 (%1)</source>
        <translation>Compared File (%1)</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>采用所选值</source>
        <translation>Take Chosen Values</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>类型不支持, 未比较</source>
        <translation>Type not supported, not compared</translation>
    </message>
    <message>
        <source>另一文件中没有此参数</source>
        <translation>Not in the other file</translation>
    </message>
    <message>
        <source>另一文件中此参数的变量为 %1</source>
        <translation>The other file&apos;s variable is %1</translation>
    </message>
    <message>
        <source>另一文件中此参数的类型为 %1</source>
        <translation>The other file&apos;s type is %1</translation>
    </message>
    <message>
        <source>sizeof 不是 1, 2 或 4, 无法从程序读取</source>
        <translation>sizeof is not 1, 2 or 4: cannot be read from the program</translation>
    </message>
    <message>
        <source>超出另一程序文件的范围</source>
        <translation>Beyond the end of the other program file</translation>
    </message>
    <message>
        <source>程序中的值超出类型 %1</source>
        <translation>The program&apos;s value does not fit type %1</translation>
    </message>
</context>
<context>
    <name>EditorPages</name>
    <message>
        <source>恢复原值</source>
        <translation>Revert</translation>
    </message>
    <message>
        <source>全部恢复</source>
        <translation>Revert All</translation>
    </message>
</context>
<context>
    <name>FindingsDialog</name>
    <message>
        <source>参数文件</source>
        <translation>Parameter file</translation>
    </message>
    <message>
        <source>标签页 %1</source>
        <translation>Tab %1</translation>
    </message>
    <message>
        <source>标签页列表</source>
        <translation>Tab list</translation>
    </message>
    <message>
        <source>检查结果</source>
        <translation>Findings</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>问题</source>
        <translation>Problem</translation>
    </message>
</context>
<context>
    <name>ImageFormat</name>
    <message>
        <source>程序文件</source>
        <translation>Program files</translation>
    </message>
</context>
<context>
    <name>LanguageSwitch</name>
    <message>
        <source>界面语言</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>bin file(*.bin)</source>
        <translation>bin file(*.bin)</translation>
    </message>
    <message>
        <source>Torvane 1.0</source>
        <translation>Torvane 1.0</translation>
    </message>
    <message>
        <source>新建
项目</source>
        <translation>New
Project</translation>
    </message>
    <message>
        <source>打开
程序</source>
        <translation>Open
Program</translation>
    </message>
    <message>
        <source>打开
参数</source>
        <translation>Open
Config</translation>
    </message>
    <message>
        <source>保存
程序</source>
        <translation>Save
Program</translation>
    </message>
    <message>
        <source>保存
参数</source>
        <translation>Save
Config</translation>
    </message>
    <message>
        <source>立即
烧写</source>
        <translation>Auto
Program</translation>
    </message>
    <message>
        <source>参考文件...</source>
        <translation>Reference...</translation>
    </message>
    <message>
        <source>把另一个参数文件或程序文件的值列为参考值</source>
        <translation>List the values of another parameter file or program file as the reference</translation>
    </message>
    <message>
        <source>清除参考</source>
        <translation>Clear Reference</translation>
    </message>
    <message>
        <source>只看与参考不同</source>
        <translation>Differing from reference only</translation>
    </message>
    <message>
        <source>表格视图</source>
        <translation>Table View</translation>
    </message>
    <message>
        <source>在一张表格中显示全部参数</source>
        <translation>Show every parameter in one table</translation>
    </message>
    <message>
        <source>参考文件</source>
        <translation>Reference File</translation>
    </message>
    <message>
        <source>不能设为参考: </source>
        <translation>Cannot be the reference: </translation>
    </message>
    <message>
        <source>设为参考</source>
        <translation>Set as Reference</translation>
    </message>
    <message>
        <source>没有匹配的参数</source>
        <translation>No parameter matches</translation>
    </message>
    <message>
        <source>芯片型号 %1 含有 &quot;$&quot; 或控制字符, 烧写程序会把它读作另一个字段, 请修改参数文件的 chip_series</source>
        <translation>The chip series %1 holds &quot;$&quot; or a control character, which the programmer would read as another field; change chip_series in the parameter file</translation>
    </message>
    <message>
        <source>程序文件路径 %1 含有 &quot;$&quot; 或控制字符, 烧写程序会把它读作另一个字段, 请重命名该文件或其所在的文件夹后再烧写</source>
        <translation>The program file path %1 holds &quot;$&quot; or a control character, which the programmer would read as another field; rename the file or its folder, then flash it</translation>
    </message>
    <message>
        <source>参数文件声明 %1 个参数, 含 %2 个段, 超过上限 %3, 未加载</source>
        <translation>The parameter file declares %1 parameters in %2 sections, more than the limit of %3; not loaded</translation>
    </message>
    <message>
        <source>程序文件格式 %1</source>
        <translation>Program file format %1</translation>
    </message>
    <message>
        <source>程序文件: </source>
        <translation>Program file: </translation>
    </message>
    <message>
        <source>参数文件: </source>
        <translation>Parameter file: </translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Torvane</translation>
    </message>
    <message numerus="yes">
        <source>检查发现 %n 个问题, 详见“检查结果”</source>
        <translation>
            <numerusform>The check found %n problem; see “Findings”</numerusform>
            <numerusform>The check found %n problems; see “Findings”</numerusform>
        </translation>
    </message>
    <message>
        <source>检查结果 (%1)</source>
        <translation>Findings (%1)</translation>
    </message>
    <message>
        <source>从程序读取</source>
        <translation>Take from Program</translation>
    </message>
    <message>
        <source>全部从程序读取</source>
        <translation>Take All from Program</translation>
    </message>
    <message>
        <source>参数文件或程序文件(%1)</source>
        <translation>Parameter or program files(%1)</translation>
    </message>
    <message>
        <source>比较文件</source>
        <translation>Compare with File</translation>
    </message>
    <message>
        <source>param_count配置错误，ini文件不完整</source>
        <translation>param_count is wrong: the ini file is incomplete</translation>
    </message>
    <message>
        <source>采用比较文件的值</source>
        <translation>Take values from the compared file</translation>
    </message>
    <message>
        <source>读回校验失败 </source>
        <translation>Read-back check failed: </translation>
    </message>
    <message numerus="yes">
        <source>有 %n 个参数的修改尚未保存, 是否先保存?</source>
        <translation>
            <numerusform>%n parameter has changes not saved. Save first?</numerusform>
            <numerusform>%n parameters have changes not saved. Save first?</numerusform>
        </translation>
    </message>
    <message>
        <source>保存程序</source>
        <translation>Save Program</translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation>Save Config</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Discard Changes</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>无法读取</source>
        <translation>unreadable</translation>
    </message>
    <message>
        <source>程序文件 %1 (CRC16: %2) 不含当前修改的参数值。&lt;br&gt;要先保存程序, 还是烧写这个文件?</source>
        <translation>The program file %1 (CRC16: %2) does not hold the values as changed.&lt;br&gt;Save the program first, or flash this file?</translation>
    </message>
    <message>
        <source>先保存程序</source>
        <translation>Save Program First</translation>
    </message>
    <message>
        <source>烧写此文件</source>
        <translation>Flash This File</translation>
    </message>
    <message>
        <source>重新载入模板程序和参数文件</source>
        <translation>Load the template program and parameter file again</translation>
    </message>
    <message>
        <source>打开程序文件 (Ctrl+O)</source>
        <translation>Open a program file (Ctrl+O)</translation>
    </message>
    <message>
        <source>打开参数文件 (Ctrl+Shift+O)</source>
        <translation>Open a parameter file (Ctrl+Shift+O)</translation>
    </message>
    <message>
        <source>把参数写入程序并另存 (Ctrl+Shift+S)</source>
        <translation>Write the values into the program and save it as a new file (Ctrl+Shift+S)</translation>
    </message>
    <message>
        <source>把参数另存为参数文件 (Ctrl+S)</source>
        <translation>Save the values as a parameter file (Ctrl+S)</translation>
    </message>
    <message>
        <source>用烧写程序烧写已保存的程序文件 (F5)</source>
        <translation>Flash the saved program file with the flash programmer (F5)</translation>
    </message>
    <message>
        <source>比较文件...</source>
        <translation>Compare...</translation>
    </message>
    <message>
        <source>与另一个参数文件或程序文件比较参数值</source>
        <translation>Compare the values with another parameter file or program file</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>请先打开文件！</source>
        <translation>Open the files first.</translation>
    </message>
    <message>
        <source>开始烧写程序文件</source>
        <translation>Flashing program file</translation>
    </message>
    <message>
        <source>未找到烧写程序 zentaburn</source>
        <translation>Flash programmer zentaburn not found</translation>
    </message>
    <message>
        <source>无法启动烧写程序 </source>
        <translation>Cannot start the flash programmer </translation>
    </message>
    <message>
        <source>程序文件已打开, 接下来请打开参数文件</source>
        <translation>The program file is open; open its parameter file next.</translation>
    </message>
    <message>
        <source>已选择程序文件</source>
        <translation>Program file chosen</translation>
    </message>
    <message>
        <source>请打开参数文件</source>
        <translation>Open the parameter file</translation>
    </message>
    <message>
        <source>参数文件已打开, 接下来请打开程序文件</source>
        <translation>The parameter file is open; open its program file next.</translation>
    </message>
    <message>
        <source>已选择参数文件</source>
        <translation>Parameter file chosen</translation>
    </message>
    <message>
        <source>请打开程序文件</source>
        <translation>Open the program file</translation>
    </message>
    <message>
        <source>新建参数文件</source>
        <translation>New parameter file</translation>
    </message>
    <message>
        <source>打开参数文件</source>
        <translation>Parameter file opened</translation>
    </message>
    <message>
        <source>芯片型号</source>
        <translation>Chip series</translation>
    </message>
    <message>
        <source>地址设置错误，超出文件范围</source>
        <translation>An address is wrong: it lies beyond the end of the file</translation>
    </message>
    <message>
        <source>新建程序文件</source>
        <translation>New program file</translation>
    </message>
    <message>
        <source>打开程序文件</source>
        <translation>Program file opened</translation>
    </message>
    <message>
        <source>程序文件CRC16:</source>
        <translation>Program file CRC16:</translation>
    </message>
    <message>
        <source>无法写入 </source>
        <translation>Cannot write </translation>
    </message>
    <message>
        <source>保存 hex 文件... 【】</source>
        <translation>Save hex file...</translation>
    </message>
    <message>
        <source>保存 S-record 文件... 【】</source>
        <translation>Save S-record file...</translation>
    </message>
    <message>
        <source>保存 bin 文件... 【】</source>
        <translation>Save bin file...</translation>
    </message>
    <message>
        <source>保存 ini 文件... 【】</source>
        <translation>Save ini file...</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>所选文件和当前程序的 cksum 不一致，请重新选择</source>
        <translation>The chosen file&apos;s cksum differs from the current program&apos;s; choose another name</translation>
    </message>
    <message>
        <source>无法打开 </source>
        <translation>Cannot open </translation>
    </message>
    <message>
        <source>保存程序文件</source>
        <translation>Program file saved</translation>
    </message>
    <message>
        <source>文件名中的 cksum 为展开后程序映像的 CRC16: 0x</source>
        <translation>The cksum in the file name is the CRC16 of the unpacked program image: 0x</translation>
    </message>
    <message>
        <source>参数值无效: </source>
        <translation>Invalid value: </translation>
    </message>
    <message>
        <source>保存参数文件</source>
        <translation>Parameter file saved</translation>
    </message>
    <message>
        <source>参数 %1 · 已修改 %2 · 未保存 %3 · 无效 %4</source>
        <translation>Parameters %1 · changed %2 · unsaved %3 · invalid %4</translation>
    </message>
    <message>
        <source>%1: %2 超出范围 %3~%4，已改为 %5</source>
        <translation>%1: %2 is outside the range %3~%4, changed to %5</translation>
    </message>
    <message>
        <source>程序文件格式 %1, 数据起始地址 %2, 展开后 %3 字节</source>
        <translation>Program file format %1, data from %2, %3 bytes unpacked</translation>
    </message>
    <message>
        <source>程序数据起始地址 %1 与参数文件的 base_addr %2 不同, 参数按绝对地址定位</source>
        <translation>The program data starts at %1, not at the parameter file&apos;s base_addr %2: parameters are placed by their absolute addresses</translation>
    </message>
    <message>
        <source>程序数据起始地址 %1 不是参数文件的 base_addr %2, 不能保存为 bin 文件, 请选择 hex 或 S-record 文件名</source>
        <translation>The program data starts at %1, not at the parameter file&apos;s base_addr %2: it cannot be saved as a bin file; choose a hex or S-record file name</translation>
    </message>
    <message>
        <source>参数 %1 的值 &quot;%2&quot; 无效: %3</source>
        <translation>The value &quot;%2&quot; of %1 is invalid: %3</translation>
    </message>
    <message>
        <source>…还有 %1 项</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>以下参数的值未经确认, 是否写入?</source>
        <translation>The values of these parameters have not been confirmed. Write them?</translation>
    </message>
    <message>
        <source>修正后保存</source>
        <translation>Correct and Save</translation>
    </message>
    <message>
        <source>仍然保存</source>
        <translation>Save Anyway</translation>
    </message>
    <message>
        <source>修正超出范围的值</source>
        <translation>Correct values outside their range</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>无法打开:</source>
        <translation>Cannot open: </translation>
    </message>
    <message>
        <source>请先打开程序文件和参数文件！</source>
        <translation>Open a program file and its parameter file first.</translation>
    </message>
</context>
<context>
    <name>OptionValue</name>
    <message>
        <source>不在选项中</source>
        <translation>not an option</translation>
    </message>
</context>
<context>
    <name>PairCheck</name>
    <message>
        <source>不是参数文件: 没有 [common] 或 params_count</source>
        <translation>Not a parameter file: no [common] or params_count</translation>
    </message>
</context>
<context>
    <name>Problem</name>
    <message numerus="yes">
        <source> 等 %n 个</source>
        <translation>
            <numerusform> and more, %n in all</numerusform>
            <numerusform> and more, %n in all</numerusform>
        </translation>
    </message>
    <message>
        <source>值 %1 超出类型 %2, 载入为 %3</source>
        <translation>Value %1 does not fit type %2, loaded as %3</translation>
    </message>
    <message>
        <source>标签页列表超过 %1 字节被截断</source>
        <translation>Tab list longer than %1 bytes, cut</translation>
    </message>
    <message>
        <source>标签页列表超过 %1 字节被截断, 丢失标签页 %2</source>
        <translation>Tab list longer than %1 bytes, cut; tabs lost: %2</translation>
    </message>
    <message>
        <source>标签页 %1 的参数列表超过 %2 字节被截断, 丢失参数 %3</source>
        <translation>Parameter list of tab %1 longer than %2 bytes, cut; parameters lost: %3</translation>
    </message>
    <message>
        <source>超出范围 %1~%2: %3</source>
        <translation>Value out of range %1~%2: %3</translation>
    </message>
    <message>
        <source>程序中的值 %1 与参数文件的值 %2 不同</source>
        <translation>The program holds %1, the parameter file %2</translation>
    </message>
    <message numerus="yes">
        <source>有 %n 字节超出程序文件末尾</source>
        <translation>
            <numerusform>%n byte lies past the end of the program file</numerusform>
            <numerusform>%n bytes lie past the end of the program file</numerusform>
        </translation>
    </message>
    <message>
        <source>与参数 %1 的字节重叠</source>
        <translation>Overlaps the bytes of parameter %1</translation>
    </message>
    <message>
        <source>sizeof 为 %1, 类型 %2 应为 %3</source>
        <translation>sizeof is %1, type %2 takes %3</translation>
    </message>
    <message>
        <source>不在任何标签页中, 不会被保存</source>
        <translation>On no tab, so never saved</translation>
    </message>
    <message>
        <source>记录的校验和不对</source>
        <translation>Wrong record checksum</translation>
    </message>
    <message>
        <source>含有非十六进制字符</source>
        <translation>Holds a character that is not hexadecimal</translation>
    </message>
    <message>
        <source>记录比其长度字段短</source>
        <translation>Record shorter than its length field</translation>
    </message>
    <message>
        <source>记录格式错误</source>
        <translation>Malformed record</translation>
    </message>
    <message>
        <source>未知的记录类型</source>
        <translation>Unknown record type</translation>
    </message>
    <message>
        <source>与前面的记录地址重叠且数据不同</source>
        <translation>Overlaps an earlier record with other data</translation>
    </message>
    <message>
        <source>程序映像超过 64 MiB (含空隙)</source>
        <translation>Program image larger than 64 MiB (gaps included)</translation>
    </message>
    <message>
        <source>数据超出 32 位地址范围</source>
        <translation>Data beyond the 32-bit address range</translation>
    </message>
    <message>
        <source>缺少文件结束记录</source>
        <translation>End-of-file record missing</translation>
    </message>
    <message>
        <source>记录计数与数据记录数不符</source>
        <translation>Record count does not match the data records</translation>
    </message>
    <message>
        <source>结束记录之后还有内容</source>
        <translation>Content after the end record</translation>
    </message>
    <message>
        <source>没有任何记录</source>
        <translation>No records</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>File does not exist</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>Not a regular file</translation>
    </message>
    <message>
        <source>文件过大</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>无法打开</source>
        <translation>Cannot open</translation>
    </message>
    <message>
        <source>读取失败</source>
        <translation>Read failed</translation>
    </message>
    <message>
        <source>文件是 UTF-16 编码, 请另存为 UTF-8</source>
        <translation>The file is UTF-16; save it as UTF-8</translation>
    </message>
    <message>
        <source>写入失败</source>
        <translation>Write failed</translation>
    </message>
    <message>
        <source>第 %1 行: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>是符号链接, 不写入链接</source>
        <translation>a symbolic link, not written through</translation>
    </message>
    <message>
        <source>已有同名文件, 内容不同</source>
        <translation>a file of that name holds other bytes</translation>
    </message>
    <message>
        <source>值为空, 载入为 %3</source>
        <translation>the value is empty and loads as %3</translation>
    </message>
    <message>
        <source>负值 %1 载入为 %3</source>
        <translation>the negative value %1 loads as %3</translation>
    </message>
    <message>
        <source>值 &quot;%1&quot; 不是数字, 载入为 %3</source>
        <translation>the value &quot;%1&quot; is no number and loads as %3</translation>
    </message>
    <message>
        <source>值 %3 不在选项中</source>
        <translation>the value %3 is none of the options</translation>
    </message>
    <message>
        <source>应为选项之一: %1</source>
        <translation>one of its options is expected: %1</translation>
    </message>
    <message>
        <source>应为单精度浮点数范围内的十进制数</source>
        <translation>a decimal number that fits a float is expected</translation>
    </message>
    <message>
        <source>应为 0 到 %1 之间的数, 十进制或以 0x 开头的十六进制</source>
        <translation>a number from 0 to %1 is expected, decimal or 0x hexadecimal</translation>
    </message>
    <message>
        <source>参数 %1 地址 %2 大小 %3 字节, 超出程序映像 (%5 起 %4 字节)</source>
        <translation>Parameter %1 at %2, %3 bytes, lies beyond the program image (%4 bytes from %5)</translation>
    </message>
    <message>
        <source>所选文件名中的 cksum 应为 %1</source>
        <translation>The chosen name must carry the cksum %1</translation>
    </message>
</context>
<context>
    <name>ProjectTableModel</name>
    <message>
        <source>类型不支持</source>
        <translation>Type not supported</translation>
    </message>
    <message>
        <source>sizeof 不是 1, 2 或 4</source>
        <translation>sizeof is not 1, 2 or 4</translation>
    </message>
    <message>
        <source>超出程序文件的范围</source>
        <translation>Beyond the end of the program file</translation>
    </message>
    <message>
        <source>超出类型的范围</source>
        <translation>Does not fit the type</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>变量</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>当前值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>载入值</source>
        <translation>Loaded</translation>
    </message>
    <message>
        <source>程序中的值</source>
        <translation>In Program</translation>
    </message>
    <message>
        <source>参考值</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>范围</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>标签页</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>程序中的值: %1</source>
        <translation>In the program: %1</translation>
    </message>
    <message>
        <source>无 (%1)</source>
        <translation>None (%1)</translation>
    </message>
    <message>
        <source>参考值: %1</source>
        <translation>Reference: %1</translation>
    </message>
    <message>
        <source>没有标签页列出此参数: 不会被保存</source>
        <translation>No tab lists this parameter: it is never saved</translation>
    </message>
</context>
<context>
    <name>ReadBack</name>
    <message>
        <source>读回 %1 字节, 写入的是 %2 字节</source>
        <translation>%1 bytes read back, %2 written</translation>
    </message>
    <message>
        <source>文件偏移 0x%1 处的字节与写入的不同</source>
        <translation>the file&apos;s bytes differ from those written at offset 0x%1</translation>
    </message>
    <message>
        <source>无法读回: %1</source>
        <translation>Cannot read back: %1</translation>
    </message>
    <message>
        <source>校验和为 %1, 与文件名中的 %2 不符</source>
        <translation>Checksum %1 does not match %2 in the file name</translation>
    </message>
    <message>
        <source>参数 %1 的字节读回为 %2, 写入的是 %3</source>
        <translation>Parameter %1 bytes read back as %2, written as %3</translation>
    </message>
    <message>
        <source>偏移 0x%1 处的字节与写入的不同</source>
        <translation>The byte at offset 0x%1 differs from the one written</translation>
    </message>
    <message>
        <source>读回的 params_count 无效</source>
        <translation>params_count read back is invalid</translation>
    </message>
    <message>
        <source>参数 %1 读回的值 %2 与写入的 %3 不同</source>
        <translation>Parameter %1 read back as %2, written as %3</translation>
    </message>
</context>
<context>
    <name>Reference</name>
    <message>
        <source>param_count配置错误，ini文件不完整</source>
        <translation>param_count is wrong: the ini file is incomplete</translation>
    </message>
    <message>
        <source>参数个数不同: 本项目 %1 个, 参考文件 %2 个</source>
        <translation>Another number of parameters: %1 in this project, %2 in the reference file</translation>
    </message>
    <message>
        <source>参数 %1 (%2) 的变量不同: 本项目 %3, 参考文件 %4</source>
        <translation>Parameter %1 (%2) has another variable: %3 in this project, %4 in the reference file</translation>
    </message>
    <message>
        <source>程序文件中读不到本项目的任何参数值</source>
        <translation>The program file holds none of this project&apos;s values</translation>
    </message>
</context>
<context>
    <name>RowLook</name>
    <message>
        <source>不是可选的值</source>
        <translation>not one of the options</translation>
    </message>
    <message>
        <source>不是 %1 的数值 (0~%2)</source>
        <translation>not a %1 number (0~%2)</translation>
    </message>
    <message>
        <source>不是 %1 的数值</source>
        <translation>not a %1 number</translation>
    </message>
    <message>
        <source>不支持的类型 &quot;%1&quot;: 此值保持原样, 不会被保存</source>
        <translation>Unsupported type &quot;%1&quot;: the value stays as it is and is never saved</translation>
    </message>
    <message>
        <source>原值 %1</source>
        <translation>Loaded value %1</translation>
    </message>
    <message>
        <source>变量 %1 @ %2</source>
        <translation>Variable %1 @ %2</translation>
    </message>
</context>
<context>
    <name>SaveRecord</name>
    <message numerus="yes">
        <source>另有 %n 项修改</source>
        <translation>
            <numerusform>%n more change</numerusform>
            <numerusform>%n more changes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>查找参数: 名称、变量、地址或说明 (Ctrl+F, 回车/F3 下一个)</source>
        <translation>Find a parameter: name, variable, address or description (Ctrl+F, Enter/F3 next)</translation>
    </message>
    <message>
        <source>只看已修改</source>
        <translation>Changed only</translation>
    </message>
</context>
<context>
    <name>StartRequest</name>
    <message>
        <source>找不到文件 %1</source>
        <translation>no file %1</translation>
    </message>
    <message>
        <source>%1 是文件夹</source>
        <translation>%1 is a folder</translation>
    </message>
    <message>
        <source>不认识的选项 %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>需要程序文件和参数文件两个文件, 给出了 %1 个</source>
        <translation>give the program file and the parameter file, two files; %1 given</translation>
    </message>
    <message>
        <source>已忽略命令行参数 %1: %2</source>
        <translation>Command line arguments ignored %1: %2</translation>
    </message>
</context>
<context>
    <name>ValueEdits</name>
    <message>
        <source>修改 %1</source>
        <translation>Edit %1</translation>
    </message>
    <message>
        <source>选择 %1</source>
        <translation>Choose %1</translation>
    </message>
    <message>
        <source>范围检查 %1</source>
        <translation>Range check %1</translation>
    </message>
    <message>
        <source>恢复原值 %1</source>
        <translation>Revert %1</translation>
    </message>
    <message>
        <source>全部恢复</source>
        <translation>Revert All</translation>
    </message>
</context>
</TS>
