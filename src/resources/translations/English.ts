<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>KVTexts</name>
    <message>
        <source>Current IP Address</source>
        <translation>Current IP Address</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>Cannot connect to the IP Gateway</source>
        <translation>Cannot connect to the IP Gateway</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>Subnet</source>
        <translation>Subnet</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC Address</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>IP Configuration</source>
        <translation>IP Configuration</translation>
    </message>
    <message>
        <source>Infra Red</source>
        <translation>Infra Red</translation>
    </message>
    <message>
        <source>Relay Outputs</source>
        <translation>Relay Outputs</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>COM Ports</source>
        <translation>COM Ports</translation>
    </message>
    <message>
        <source>Get Version</source>
        <translation>Get Version</translation>
    </message>
    <message>
        <source>Get IP Configuration</source>
        <translation>Get IP Configuration</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP Address:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnet Mask:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Gateway:</translation>
    </message>
    <message>
        <source>Set to DHCP</source>
        <translation>Set to DHCP</translation>
    </message>
    <message>
        <source>Set Static IP Address</source>
        <translation>Set Static IP Address</translation>
    </message>
    <message>
        <source>Last Command Sent:</source>
        <translation>Last Command Sent:</translation>
    </message>
    <message>
        <source>Last Command Received:</source>
        <translation>Last Command Received:</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copy to Clipboard</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Infra-Red Commands</source>
        <translation>Infra-Red Commands</translation>
    </message>
    <message>
        <source>Enter IR Command to Send: (multiple IR formats accepted)</source>
        <translation>Enter IR Command to Send: (multiple IR formats accepted)</translation>
    </message>
    <message>
        <source>Convert and Send IR Command</source>
        <translation>Convert and Send IR Command</translation>
    </message>
    <message>
        <source>Batch Convert Commands</source>
        <translation>Batch Convert Commands</translation>
    </message>
    <message>
        <source>Batch convert IR Commands from Korbit File:</source>
        <translation>Batch convert IR Commands from Korbit File:</translation>
    </message>
    <message>
        <source>Convert and Save</source>
        <translation>Convert and Save</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Relay Commands</source>
        <translation>Relay Commands</translation>
    </message>
    <message>
        <source>Status Unknown</source>
        <translation>Status Unknown</translation>
    </message>
    <message>
        <source>Close Relay</source>
        <translation>Close Relay</translation>
    </message>
    <message>
        <source>Request Relay Status</source>
        <translation>Request Relay Status</translation>
    </message>
    <message>
        <source>Open Relay</source>
        <translation>Open Relay</translation>
    </message>
    <message>
        <source>Input Feedback</source>
        <translation>Input Feedback</translation>
    </message>
    <message>
        <source>Request Input Status</source>
        <translation>Request Input Status</translation>
    </message>
    <message>
        <source>Feedback Data Received</source>
        <translation>Feedback Data Received</translation>
    </message>
    <message>
        <source>RS232 Commands</source>
        <translation>RS232 Commands</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Send Data:</source>
        <translation>Send Data:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Get COM Port Parameters</source>
        <translation>Get COM Port Parameters</translation>
    </message>
    <message>
        <source>Received Data:</source>
        <translation>Received Data:</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>HEX Bytes</source>
        <translation>HEX Bytes</translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation>Baud Rate:</translation>
    </message>
    <message>
        <source>Data Bits:</source>
        <translation>Data Bits:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parity:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Stop Bits:</translation>
    </message>
    <message>
        <source>Set COM Port Parameters</source>
        <translation>Set COM Port Parameters</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Record Session…</source>
        <translation>Record Session…</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Stop Recording</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Commissioning Check…</source>
        <translation>Commissioning Check…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About Varnel-C Test Tool</source>
        <translation>About Varnel-C Test Tool</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Not on this computer's network (%1): connecting will fail until the gateway or this computer gets an address in the same subnet</source>
        <translation>Not on this computer's network (%1): connecting will fail until the gateway or this computer gets an address in the same subnet</translation>
    </message>
    <message>
        <source>Not answering: no reply to the last %1 searches</source>
        <translation>Not answering: no reply to the last %1 searches</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connecting…</translation>
    </message>
    <message>
        <source>Could not connect to Varnel-C</source>
        <translation>Could not connect to Varnel-C</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>IR Port:</source>
        <translation>IR Port:</translation>
    </message>
    <message>
        <source>Relay:</source>
        <translation>Relay:</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>TCP Port</translation>
    </message>
    <message>
        <source>Connection lamp: connected</source>
        <translation>Connection lamp: connected</translation>
    </message>
    <message>
        <source>Connection lamp: connecting</source>
        <translation>Connection lamp: connecting</translation>
    </message>
    <message>
        <source>Connection lamp: disconnected</source>
        <translation>Connection lamp: disconnected</translation>
    </message>
    <message>
        <source>Connected to the gateway.</source>
        <translation>Connected to the gateway.</translation>
    </message>
    <message>
        <source>Connecting to the gateway…</source>
        <translation>Connecting to the gateway…</translation>
    </message>
    <message>
        <source>Not connected to a gateway.</source>
        <translation>Not connected to a gateway.</translation>
    </message>
    <message>
        <source>Input %1: on</source>
        <translation>Input %1: on</translation>
    </message>
    <message>
        <source>Input %1: off</source>
        <translation>Input %1: off</translation>
    </message>
    <message>
        <source>Input %1: unknown</source>
        <translation>Input %1: unknown</translation>
    </message>
    <message>
        <source>Gateway input %1 is on.</source>
        <translation>Gateway input %1 is on.</translation>
    </message>
    <message>
        <source>Gateway input %1 is off.</source>
        <translation>Gateway input %1 is off.</translation>
    </message>
    <message>
        <source>The state of gateway input %1 is not known yet.</source>
        <translation>The state of gateway input %1 is not known yet.</translation>
    </message>
    <message>
        <source>Converting %1 …</source>
        <translation>Converting %1 …</translation>
    </message>
    <message>
        <source>Converting … %1%</source>
        <translation>Converting … %1%</translation>
    </message>
    <message>
        <source>Lines converted: %1. Lines that could not be converted: %2. Saved to %3</source>
        <translation>Lines converted: %1. Lines that could not be converted: %2. Saved to %3</translation>
    </message>
    <message>
        <source>No input or output file was given.</source>
        <translation>No input or output file was given.</translation>
    </message>
    <message>
        <source>The output file must not be the input file: %1</source>
        <translation>The output file must not be the input file: %1</translation>
    </message>
    <message>
        <source>Cannot write the output file %1: %2</source>
        <translation>Cannot write the output file %1: %2</translation>
    </message>
    <message>
        <source>Cannot empty the output file %1: %2</source>
        <translation>Cannot empty the output file %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the input file %1.</source>
        <translation>Cannot read the input file %1.</translation>
    </message>
    <message>
        <source>Writing the output file %1 failed: %2</source>
        <translation>Writing the output file %1 failed: %2</translation>
    </message>
    <message>
        <source>The conversion was cancelled.</source>
        <translation>The conversion was cancelled.</translation>
    </message>
    <message>
        <source>Reading stopped at line %1, which is not UTF-8 text. Lines converted: %2. Lines that could not be converted: %3. The lines before it are saved to %4</source>
        <translation>Reading stopped at line %1, which is not UTF-8 text. Lines converted: %2. Lines that could not be converted: %3. The lines before it are saved to %4</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>IP configuration</source>
        <translation>IP configuration</translation>
    </message>
    <message>
        <source>Discovery identity</source>
        <translation>Discovery identity</translation>
    </message>
    <message>
        <source>COM %1 parameters</source>
        <translation>COM %1 parameters</translation>
    </message>
    <message>
        <source>COM %1 setting</source>
        <translation>COM %1 setting</translation>
    </message>
    <message>
        <source>COM %1 loopback</source>
        <translation>COM %1 loopback</translation>
    </message>
    <message>
        <source>Relay %1</source>
        <translation>Relay %1</translation>
    </message>
    <message>
        <source>IR port %1</source>
        <translation>IR port %1</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Passed</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Skipped</translation>
    </message>
    <message>
        <source>Not verifiable</source>
        <translation>Not verifiable</translation>
    </message>
    <message>
        <source>Not run</source>
        <translation>Not run</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Incomplete</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>Running…</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Address %1, mask %2, gateway %3</source>
        <translation>Address %1, mask %2, gateway %3</translation>
    </message>
    <message>
        <source>No valid address, mask and gateway in the answer</source>
        <translation>No valid address, mask and gateway in the answer</translation>
    </message>
    <message>
        <source>MAC address %1, product ID %2</source>
        <translation>MAC address %1, product ID %2</translation>
    </message>
    <message>
        <source>Not found by discovery</source>
        <translation>Not found by discovery</translation>
    </message>
    <message>
        <source>Discovery was turned off</source>
        <translation>Discovery was turned off</translation>
    </message>
    <message>
        <source>Inputs 1 to 16: %1</source>
        <translation>Inputs 1 to 16: %1</translation>
    </message>
    <message>
        <source>%1 baud, %2 data bits, parity %3, stop bits %4</source>
        <translation>%1 baud, %2 data bits, parity %3, stop bits %4</translation>
    </message>
    <message>
        <source>Set to %1 and read back</source>
        <translation>Set to %1 and read back</translation>
    </message>
    <message>
        <source>Reads %1 after being set to %2</source>
        <translation>Reads %1 after being set to %2</translation>
    </message>
    <message>
        <source>Nothing came back within %1 s; is the loopback plug fitted?</source>
        <translation>Nothing came back within %1 s; is the loopback plug fitted?</translation>
    </message>
    <message>
        <source>Byte %1 came back as %2 at position %3</source>
        <translation>Byte %1 came back as %2 at position %3</translation>
    </message>
    <message>
        <source>%1 bytes came back that were never sent</source>
        <translation>%1 bytes came back that were never sent</translation>
    </message>
    <message>
        <source>The COM %1 channel could not be opened: %2</source>
        <translation>The COM %1 channel could not be opened: %2</translation>
    </message>
    <message>
        <source>The COM %1 channel did not open within %2 s</source>
        <translation>The COM %1 channel did not open within %2 s</translation>
    </message>
    <message>
        <source>Closed and opened as asked</source>
        <translation>Closed and opened as asked</translation>
    </message>
    <message>
        <source>Read %1 after closing</source>
        <translation>Read %1 after closing</translation>
    </message>
    <message>
        <source>Read %1 after opening</source>
        <translation>Read %1 after opening</translation>
    </message>
    <message>
        <source>No status for relay %1 in the answer</source>
        <translation>No status for relay %1 in the answer</translation>
    </message>
    <message>
        <source>Left %1, as found</source>
        <translation>Left %1, as found</translation>
    </message>
    <message>
        <source>Could not be returned to %1</source>
        <translation>Could not be returned to %1</translation>
    </message>
    <message>
        <source>Sent, not verifiable</source>
        <translation>Sent, not verifiable</translation>
    </message>
    <message>
        <source>The gateway answered with an error: %1</source>
        <translation>The gateway answered with an error: %1</translation>
    </message>
    <message>
        <source>Unexpected answer: %1</source>
        <translation>Unexpected answer: %1</translation>
    </message>
    <message>
        <source>No answer within %1 s</source>
        <translation>No answer within %1 s</translation>
    </message>
    <message>
        <source>No answer of the expected form within %1 s</source>
        <translation>No answer of the expected form within %1 s</translation>
    </message>
    <message>
        <source>The gateway stopped answering</source>
        <translation>The gateway stopped answering</translation>
    </message>
    <message>
        <source>The connection to the gateway closed</source>
        <translation>The connection to the gateway closed</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Commissioning Report</source>
        <translation>Commissioning Report</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Overall result: %1</source>
        <translation>Overall result: %1</translation>
    </message>
    <message>
        <source>%1 passed, %2 failed, %3 skipped, %4 not verifiable, %5 not run</source>
        <translation>%1 passed, %2 failed, %3 skipped, %4 not verifiable, %5 not run</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Product ID</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Checks</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Replies</source>
        <translation>Replies</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Made with the Varnel-C Test Tool</source>
        <translation>Made with the Varnel-C Test Tool</translation>
    </message>
    <message>
        <source>Commissioning Check</source>
        <translation>Commissioning Check</translation>
    </message>
    <message>
        <source>Optional checks</source>
        <translation>Optional checks</translation>
    </message>
    <message>
        <source>These move relays and send on the gateway's ports.</source>
        <translation>These move relays and send on the gateway's ports.</translation>
    </message>
    <message>
        <source>Relays to close and open</source>
        <translation>Relays to close and open</translation>
    </message>
    <message>
        <source>COM ports with a loopback plug</source>
        <translation>COM ports with a loopback plug</translation>
    </message>
    <message>
        <source>COM ports to set</source>
        <translation>COM ports to set</translation>
    </message>
    <message>
        <source>Set them to</source>
        <translation>Set them to</translation>
    </message>
    <message>
        <source>IR ports to send a code on</source>
        <translation>IR ports to send a code on</translation>
    </message>
    <message>
        <source>IR code</source>
        <translation>IR code</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Save Report…</source>
        <translation>Save Report…</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>Checking: %1</source>
        <translation>Checking: %1</translation>
    </message>
    <message>
        <source>Cancelling: a relay is being put back as it was found…</source>
        <translation>Cancelling: a relay is being put back as it was found…</translation>
    </message>
    <message>
        <source>The IR code cannot be converted</source>
        <translation>The IR code cannot be converted</translation>
    </message>
    <message>
        <source>Report saved to %1</source>
        <translation>Report saved to %1</translation>
    </message>
    <message>
        <source>The report could not be saved: %1</source>
        <translation>The report could not be saved: %1</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF document</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Web page</translation>
    </message>
    <message>
        <source>JSON data</source>
        <translation>JSON data</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Recording to %1</source>
        <translation>Recording to %1</translation>
    </message>
    <message>
        <source>Recording saved to %1</source>
        <translation>Recording saved to %1</translation>
    </message>
    <message>
        <source>Could not record to %1 (%2)</source>
        <translation>Could not record to %1 (%2)</translation>
    </message>
    <message>
        <source>Recording stopped: could not write %1 (%2)</source>
        <translation>Recording stopped: could not write %1 (%2)</translation>
    </message>
    <message>
        <source>Session recording</source>
        <translation>Session recording</translation>
    </message>
    <message>
        <source>A test tool for the Varnel-C network gateway.</source>
        <translation>A test tool for the Varnel-C network gateway.</translation>
    </message>
    <message>
        <source>Uses Qt %1</source>
        <translation>Uses Qt %1</translation>
    </message>
    <message>
        <source>Released under the MIT License.</source>
        <translation>Released under the MIT License.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Find…</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>No match</translation>
    </message>
    <message>
        <source>%1 older lines were dropped to keep at most %2 lines.</source>
        <translation>%1 older lines were dropped to keep at most %2 lines.</translation>
    </message>
    <message>
        <source>Connection to Varnel-C lost</source>
        <translation>Connection to Varnel-C lost</translation>
    </message>
    <message>
        <source>Command Library</source>
        <translation>Command Library</translation>
    </message>
    <message>
        <source>Filter names, notes and texts</source>
        <translation>Filter names, notes and texts</translation>
    </message>
    <message>
        <source>Filter the library</source>
        <translation>Filter the library</translation>
    </message>
    <message>
        <source>Library entries</source>
        <translation>Library entries</translation>
    </message>
    <message>
        <source>Run Group…</source>
        <translation>Run Group…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Edit…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>New Group</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Library status</source>
        <translation>Library status</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (copy)</translation>
    </message>
    <message>
        <source>All %1 byte values came back intact</source>
        <translation>All %1 byte values came back intact</translation>
    </message>
    <message>
        <source>The port carries %1 data bits, so only the values up to %2 were sent</source>
        <translation>The port carries %1 data bits, so only the values up to %2 were sent</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes came back within %3 s</source>
        <translation>Only %1 of %2 bytes came back within %3 s</translation>
    </message>
    <message>
        <source>Gateways with different MAC addresses answer at %1: %2</source>
        <translation>Gateways with different MAC addresses answer at %1: %2</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Not started</translation>
    </message>
    <message>
        <source>Run on %1 over a connection that has ended</source>
        <translation>Run on %1 over a connection that has ended</translation>
    </message>
    <message>
        <source>Run on %1 (MAC address %2) over a connection that has ended</source>
        <translation>Run on %1 (MAC address %2) over a connection that has ended</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC address</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>Default gateway</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Sign-off</source>
        <translation>Sign-off</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Sends</source>
        <translation>Sends</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>Last result</translation>
    </message>
    <message>
        <source>Control: %1</source>
        <translation>Control: %1</translation>
    </message>
    <message>
        <source>IR port %1: %2</source>
        <translation>IR port %1: %2</translation>
    </message>
    <message>
        <source>COM%1: %2</source>
        <translation>COM%1: %2</translation>
    </message>
    <message>
        <source>Open relay %1</source>
        <translation>Open relay %1</translation>
    </message>
    <message>
        <source>Close relay %1</source>
        <translation>Close relay %1</translation>
    </message>
    <message>
        <source>Status of relay %1</source>
        <translation>Status of relay %1</translation>
    </message>
    <message>
        <source>Expects "%1" within %2 ms</source>
        <translation>Expects "%1" within %2 ms</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>Received: %1</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>sent</translation>
    </message>
    <message>
        <source>matched</source>
        <translation>matched</translation>
    </message>
    <message>
        <source>no match</source>
        <translation>no match</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>no answer</translation>
    </message>
    <message>
        <source>not sent</source>
        <translation>not sent</translation>
    </message>
    <message>
        <source>Library Entry</source>
        <translation>Library Entry</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Edit Group</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Sends:</source>
        <translation>Sends:</translation>
    </message>
    <message>
        <source>Control command</source>
        <translation>Control command</translation>
    </message>
    <message>
        <source>Serial data</source>
        <translation>Serial data</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Relay</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Command:</translation>
    </message>
    <message>
        <source>IR code:</source>
        <translation>IR code:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>IR port:</source>
        <translation>IR port:</translation>
    </message>
    <message>
        <source>COM port:</source>
        <translation>COM port:</translation>
    </message>
    <message>
        <source>Set COM parameters first</source>
        <translation>Set COM parameters first</translation>
    </message>
    <message>
        <source>Expect an answer containing:</source>
        <translation>Expect an answer containing:</translation>
    </message>
    <message>
        <source>within (ms):</source>
        <translation>within (ms):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>What the entry sends</source>
        <translation>What the entry sends</translation>
    </message>
    <message>
        <source>Text to send</source>
        <translation>Text to send</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Relay action</source>
        <translation>Relay action</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>Data bits</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parity</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Stop bits</translation>
    </message>
    <message>
        <source>Expected answer</source>
        <translation>Expected answer</translation>
    </message>
    <message>
        <source>Time limit in milliseconds</source>
        <translation>Time limit in milliseconds</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The IP address is not valid. Enter four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</source>
        <translation>The IP address is not valid. Enter four numbers from 0 to 255 separated by dots, for example 192.168.1.20.</translation>
    </message>
    <message>
        <source>The subnet mask is not valid. Enter four numbers whose bits are ones from the left, then zeros, for example 255.255.255.0.</source>
        <translation>The subnet mask is not valid. Enter four numbers whose bits are ones from the left, then zeros, for example 255.255.255.0.</translation>
    </message>
    <message>
        <source>The gateway address is not valid. Enter four numbers from 0 to 255 separated by dots, for example 192.168.1.1.</source>
        <translation>The gateway address is not valid. Enter four numbers from 0 to 255 separated by dots, for example 192.168.1.1.</translation>
    </message>
    <message>
        <source>The gateway will take its address from a DHCP server.</source>
        <translation>The gateway will take its address from a DHCP server.</translation>
    </message>
    <message>
        <source>The gateway will use the static address %1 (subnet mask %2, gateway %3).</source>
        <translation>The gateway will use the static address %1 (subnet mask %2, gateway %3).</translation>
    </message>
    <message>
        <source>Change the gateway's addressing?</source>
        <translation>Change the gateway's addressing?</translation>
    </message>
    <message>
        <source>Apply sends %1. The connection to the gateway may be lost; to connect again you may need its new address.</source>
        <translation>Apply sends %1. The connection to the gateway may be lost; to connect again you may need its new address.</translation>
    </message>
    <message>
        <source>Recording stopped: %1 was deleted or moved while recording</source>
        <translation>Recording stopped: %1 was deleted or moved while recording</translation>
    </message>
    <message>
        <source>Recording stopped: %1 took no data for %2 s; the session goes on</source>
        <translation>Recording stopped: %1 took no data for %2 s; the session goes on</translation>
    </message>
    <message>
        <source>Input %1: on (filled green lamp with its number)</source>
        <translation>Input %1: on (filled green lamp with its number)</translation>
    </message>
    <message>
        <source>Input %1: off (hollow red ring)</source>
        <translation>Input %1: off (hollow red ring)</translation>
    </message>
    <message>
        <source>Input %1: not known yet (grey lamp)</source>
        <translation>Input %1: not known yet (grey lamp)</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>Import IR Codes</source>
        <translation>Import IR Codes</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Choose File…</translation>
    </message>
    <message>
        <source>Filter by name:</source>
        <translation>Filter by name:</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Convert All…</source>
        <translation>Convert All…</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Flipper .ir, LIRC lircd.conf, learned-IR or Pronto list</source>
        <translation>Flipper .ir, LIRC lircd.conf, learned-IR or Pronto list</translation>
    </message>
    <message>
        <source>Part of a signal's name</source>
        <translation>Part of a signal's name</translation>
    </message>
    <message>
        <source>IR signals</source>
        <translation>IR signals</translation>
    </message>
    <message>
        <source>Signal picture</source>
        <translation>Signal picture</translation>
    </message>
    <message>
        <source>Import status</source>
        <translation>Import status</translation>
    </message>
    <message>
        <source>IR library files (*.ir *.conf *.lircd *.txt)</source>
        <translation>IR library files (*.ir *.conf *.lircd *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Signals: %1. Signals that cannot be used: %2.</source>
        <translation>Signals: %1. Signals that cannot be used: %2.</translation>
    </message>
    <message>
        <source>Signals: %1.</source>
        <translation>Signals: %1.</translation>
    </message>
    <message>
        <source>%1: %2 pairs, %3 ms</source>
        <translation>%1: %2 pairs, %3 ms</translation>
    </message>
    <message>
        <source>Marks and spaces of %1 on a time axis; + and − zoom</source>
        <translation>Marks and spaces of %1 on a time axis; + and − zoom</translation>
    </message>
    <message>
        <source>%1 is the file being imported; choose another file to save to.</source>
        <translation>%1 is the file being imported; choose another file to save to.</translation>
    </message>
    <message>
        <source>Lines written: %1. Signals left out: %2. Saved to %3</source>
        <translation>Lines written: %1. Signals left out: %2. Saved to %3</translation>
    </message>
    <message>
        <source>raw</source>
        <translation>raw</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Pairs</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>The entry needs a name.</source>
        <translation>The entry needs a name.</translation>
    </message>
    <message>
        <source>The expected answer is empty.</source>
        <translation>The expected answer is empty.</translation>
    </message>
    <message>
        <source>The command is empty.</source>
        <translation>The command is empty.</translation>
    </message>
    <message>
        <source>The IR code cannot be converted.</source>
        <translation>The IR code cannot be converted.</translation>
    </message>
    <message>
        <source>The serial data is empty.</source>
        <translation>The serial data is empty.</translation>
    </message>
    <message>
        <source>The COM port is not open.</source>
        <translation>The COM port is not open.</translation>
    </message>
    <message>
        <source>Run Group</source>
        <translation>Run Group</translation>
    </message>
    <message>
        <source>Group: %1 (%2 entries)</source>
        <translation>Group: %1 (%2 entries)</translation>
    </message>
    <message>
        <source>Delay after each entry (ms):</source>
        <translation>Delay after each entry (ms):</translation>
    </message>
    <message>
        <source>Stop at the first "no match"</source>
        <translation>Stop at the first "no match"</translation>
    </message>
    <message>
        <source>Copy Summary</source>
        <translation>Copy Summary</translation>
    </message>
    <message>
        <source>Delay after each entry in milliseconds</source>
        <translation>Delay after each entry in milliseconds</translation>
    </message>
    <message>
        <source>Done: %1 of %2 entries sent as expected.</source>
        <translation>Done: %1 of %2 entries sent as expected.</translation>
    </message>
    <message>
        <source>Cancelled after %3 of %2 entries; %1 as expected.</source>
        <translation>Cancelled after %3 of %2 entries; %1 as expected.</translation>
    </message>
    <message>
        <source>Stopped at the first "no match" after %3 of %2 entries; %1 as expected.</source>
        <translation>Stopped at the first "no match" after %3 of %2 entries; %1 as expected.</translation>
    </message>
    <message>
        <source>Stopped: not connected to a gateway.</source>
        <translation>Stopped: not connected to a gateway.</translation>
    </message>
    <message>
        <source>Open Library…</source>
        <translation>Open Library…</translation>
    </message>
    <message>
        <source>Save Library As…</source>
        <translation>Save Library As…</translation>
    </message>
    <message>
        <source>Recent Libraries</source>
        <translation>Recent Libraries</translation>
    </message>
    <message>
        <source>Import Library from CSV…</source>
        <translation>Import Library from CSV…</translation>
    </message>
    <message>
        <source>Export Library to CSV…</source>
        <translation>Export Library to CSV…</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Save to Library…</source>
        <translation>Save to Library…</translation>
    </message>
    <message>
        <source>Keep this as an entry of the command library (Ctrl+S in its field)</source>
        <translation>Keep this as an entry of the command library (Ctrl+S in its field)</translation>
    </message>
    <message>
        <source>Save the IR code to the library</source>
        <translation>Save the IR code to the library</translation>
    </message>
    <message>
        <source>Save the serial data to the library</source>
        <translation>Save the serial data to the library</translation>
    </message>
    <message>
        <source>Save the relay action to the library</source>
        <translation>Save the relay action to the library</translation>
    </message>
    <message>
        <source>Save the last command sent to the library</source>
        <translation>Save the last command sent to the library</translation>
    </message>
    <message>
        <source>Command library (*.json)</source>
        <translation>Command library (*.json)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>%1 is not valid JSON: %2 at line %3, column %4</source>
        <translation>%1 is not valid JSON: %2 at line %3, column %4</translation>
    </message>
    <message>
        <source>%1 is not a command library: %2</source>
        <translation>%1 is not a command library: %2</translation>
    </message>
    <message>
        <source>expected an object</source>
        <translation>expected an object</translation>
    </message>
    <message>
        <source>it has no "version" field</source>
        <translation>it has no "version" field</translation>
    </message>
    <message>
        <source>its "version" is not of the form "1.0"</source>
        <translation>its "version" is not of the form "1.0"</translation>
    </message>
    <message>
        <source>its "format" is another one</source>
        <translation>its "format" is another one</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of the tester (library format %2; this version reads %3.x). Update the tester to open it.</source>
        <translation>%1 was written by a newer version of the tester (library format %2; this version reads %3.x). Update the tester to open it.</translation>
    </message>
    <message>
        <source>%1 is damaged at %2: %3</source>
        <translation>%1 is damaged at %2: %3</translation>
    </message>
    <message>
        <source>the field is missing</source>
        <translation>the field is missing</translation>
    </message>
    <message>
        <source>expected a text</source>
        <translation>expected a text</translation>
    </message>
    <message>
        <source>expected a whole number</source>
        <translation>expected a whole number</translation>
    </message>
    <message>
        <source>the number is out of range</source>
        <translation>the number is out of range</translation>
    </message>
    <message>
        <source>unknown action kind</source>
        <translation>unknown action kind</translation>
    </message>
    <message>
        <source>unknown relay operation</source>
        <translation>unknown relay operation</translation>
    </message>
    <message>
        <source>not four serial values the gateway knows</source>
        <translation>not four serial values the gateway knows</translation>
    </message>
    <message>
        <source>the expected answer is empty</source>
        <translation>the expected answer is empty</translation>
    </message>
    <message>
        <source>an item needs either "items" (a group) or "action" (an entry)</source>
        <translation>an item needs either "items" (a group) or "action" (an entry)</translation>
    </message>
    <message>
        <source>a group has no expected answer</source>
        <translation>a group has no expected answer</translation>
    </message>
    <message>
        <source>expected a list</source>
        <translation>expected a list</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Cannot save %1: %2</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 is not UTF-8 text</translation>
    </message>
    <message>
        <source>%1, line %2: %3 ('%4')</source>
        <translation>%1, line %2: %3 ('%4')</translation>
    </message>
    <message>
        <source>a quote is not closed or stands inside a cell</source>
        <translation>a quote is not closed or stands inside a cell</translation>
    </message>
    <message>
        <source>%1 has no header row</source>
        <translation>%1 has no header row</translation>
    </message>
    <message>
        <source>%1 has no column '%2' (the header must name group,name,kind,port,text,expect)</source>
        <translation>%1 has no column '%2' (the header must name group,name,kind,port,text,expect)</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>the name is empty</translation>
    </message>
    <message>
        <source>not a relay number</source>
        <translation>not a relay number</translation>
    </message>
    <message>
        <source>not a port number</source>
        <translation>not a port number</translation>
    </message>
    <message>
        <source>not a time limit in milliseconds</source>
        <translation>not a time limit in milliseconds</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>the signal has no marks or spaces</source>
        <translation>the signal has no marks or spaces</translation>
    </message>
    <message>
        <source>the signal has no carrier frequency</source>
        <translation>the signal has no carrier frequency</translation>
    </message>
    <message>
        <source>the carrier frequency of %1 Hz cannot be written in Pronto raw</source>
        <translation>the carrier frequency of %1 Hz cannot be written in Pronto raw</translation>
    </message>
    <message>
        <source>the signal has more than 65535 mark and space pairs</source>
        <translation>the signal has more than 65535 mark and space pairs</translation>
    </message>
    <message>
        <source>the protocol '%1' is not one this tool can encode</source>
        <translation>the protocol '%1' is not one this tool can encode</translation>
    </message>
    <message>
        <source>the address 0x%1 does not fit the %2 bits of %3's address</source>
        <translation>the address 0x%1 does not fit the %2 bits of %3's address</translation>
    </message>
    <message>
        <source>the command 0x%1 does not fit the %2 bits of %3's command</source>
        <translation>the command 0x%1 does not fit the %2 bits of %3's command</translation>
    </message>
    <message>
        <source>the entry has no type</source>
        <translation>the entry has no type</translation>
    </message>
    <message>
        <source>the entry has no %1</source>
        <translation>the entry has no %1</translation>
    </message>
    <message>
        <source>'%1' is not a carrier frequency in Hz</source>
        <translation>'%1' is not a carrier frequency in Hz</translation>
    </message>
    <message>
        <source>'%1' is not a value in little-endian hexadecimal bytes</source>
        <translation>'%1' is not a value in little-endian hexadecimal bytes</translation>
    </message>
    <message>
        <source>the type '%1' is neither raw nor parsed</source>
        <translation>the type '%1' is neither raw nor parsed</translation>
    </message>
    <message>
        <source>'%1' is not a duration in microseconds</source>
        <translation>'%1' is not a duration in microseconds</translation>
    </message>
    <message>
        <source>the line is not UTF-8 text</source>
        <translation>the line is not UTF-8 text</translation>
    </message>
    <message>
        <source>'%1' is not a field of the form 'key: value'</source>
        <translation>'%1' is not a field of the form 'key: value'</translation>
    </message>
    <message>
        <source>'%1' is not a number</source>
        <translation>'%1' is not a number</translation>
    </message>
    <message>
        <source>the remote '%1' uses the LIRC encoding %2; only space-encoded remotes and raw codes are read</source>
        <translation>the remote '%1' uses the LIRC encoding %2; only space-encoded remotes and raw codes are read</translation>
    </message>
    <message>
        <source>the remote '%1' has no codes</source>
        <translation>the remote '%1' has no codes</translation>
    </message>
    <message>
        <source>the remote '%1' has no carrier frequency</source>
        <translation>the remote '%1' has no carrier frequency</translation>
    </message>
    <message>
        <source>the remote '%1' gives no one and zero timings</source>
        <translation>the remote '%1' gives no one and zero timings</translation>
    </message>
    <message>
        <source>the remote '%1' has more than 64 bits in one part</source>
        <translation>the remote '%1' has more than 64 bits in one part</translation>
    </message>
    <message>
        <source>the code '%1' is longer than this tool can send</source>
        <translation>the code '%1' is longer than this tool can send</translation>
    </message>
    <message>
        <source>durations before the first 'name' line</source>
        <translation>durations before the first 'name' line</translation>
    </message>
    <message>
        <source>the Global Caché code cannot be converted</source>
        <translation>the Global Caché code cannot be converted</translation>
    </message>
    <message>
        <source>the code is not a Pronto raw code the conversion accepts</source>
        <translation>the code is not a Pronto raw code the conversion accepts</translation>
    </message>
    <message>
        <source>the Flipper file type '%1' holds no IR signals</source>
        <translation>the Flipper file type '%1' holds no IR signals</translation>
    </message>
    <message>
        <source>the Flipper IR file version %1 is not supported (version 1 is)</source>
        <translation>the Flipper IR file version %1 is not supported (version 1 is)</translation>
    </message>
    <message>
        <source>the file is not a Flipper .ir file, a LIRC lircd.conf file, a learned-IR file or a list of named Pronto codes</source>
        <translation>the file is not a Flipper .ir file, a LIRC lircd.conf file, a learned-IR file or a list of named Pronto codes</translation>
    </message>
    <message>
        <source>the file holds no IR signals</source>
        <translation>the file holds no IR signals</translation>
    </message>
    <message>
        <source>cannot read %1: it is a folder</source>
        <translation>cannot read %1: it is a folder</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: it is larger than %2 MB</source>
        <translation>cannot read %1: it is larger than %2 MB</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>The gateway closed the connection: it may have restarted or been switched off.</source>
        <translation>The gateway closed the connection: it may have restarted or been switched off.</translation>
    </message>
    <message>
        <source>The gateway stopped answering for a while: the network or the gateway may be down.</source>
        <translation>The gateway stopped answering for a while: the network or the gateway may be down.</translation>
    </message>
    <message>
        <source>The connection broke: %1</source>
        <translation>The connection broke: %1</translation>
    </message>
    <message>
        <source>Press Reconnect to connect to %1 again.</source>
        <translation>Press Reconnect to connect to %1 again.</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Reconnect</translation>
    </message>
    <message>
        <source>Share as local port</source>
        <translation>Share as local port</translation>
    </message>
    <message>
        <source>Share COM %1 as a local port</source>
        <translation>Share COM %1 as a local port</translation>
    </message>
    <message>
        <source>Local name of COM %1</source>
        <translation>Local name of COM %1</translation>
    </message>
    <message>
        <source>Copy the local name of COM %1</source>
        <translation>Copy the local name of COM %1</translation>
    </message>
    <message>
        <source>State of the local port</source>
        <translation>State of the local port</translation>
    </message>
    <message>
        <source>Not reachable</source>
        <translation>Not reachable</translation>
    </message>
    <message>
        <source>In use by a program</source>
        <translation>In use by a program</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Idle</translation>
    </message>
    <message>
        <source>%1 bytes sent, %2 bytes received</source>
        <translation>%1 bytes sent, %2 bytes received</translation>
    </message>
    <message>
        <source>Line set to %1</source>
        <translation>Line set to %1</translation>
    </message>
    <message>
        <source>%1 is not offered by the gateway; not sent</source>
        <translation>%1 is not offered by the gateway; not sent</translation>
    </message>
    <message>
        <source>Connect to a gateway first</source>
        <translation>Connect to a gateway first</translation>
    </message>
    <message>
        <source>Recent gateways</source>
        <translation>Recent gateways</translation>
    </message>
    <message>
        <source>Press the Down arrow key to list recent gateways.</source>
        <translation>Press the Down arrow key to list recent gateways.</translation>
    </message>
</context>
</TS>
